/*
 * Works buttons, colliders, toggles, sliders, lists and text fields with simulated touches and
 * keys, and checks what they report. Handlers append to one string, which Clicks empties as it
 * reads it, so each expectation covers just what happened since the one before. The last test
 * turns to the test driver itself, which has to find, scroll to and explain the things it taps.
 */
#include <gmock/gmock.h>

#include "support/Scenario.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// An empty world and canvas, in a picture whose pixels are canvas units.
class Widgets : public Scenario {
 protected:
  // The centre of the 720 by 1280 canvas, where a view without an offset lies.
  static constexpr Vec2 kMiddle{360, 640};

  void SetUp() override {
    Start({.width = 720, .height = 1280, .scene = [] {}});
    scene.AddChild<Camera>("camera");
  }
  // Its buttons click into this test, so its scene goes with it.
  void TearDown() override { scene.Destroy(); }

  View NotingButton(std::string name) {
    return View().Named(name).Size(200, 100).OnClick(&scene, [this, name] { clicks += name + " "; });
  }

  ScrollView& ShowList() {
    Views rows;
    // Twenty rows of 100 in a window 400 high leave most of the list out of sight, so there is
    // something to scroll to.
    for (int row = 0; row < 20; ++row) rows.push_back(NotingButton(fmt::format("row{}", row)));
    const View content = View().Column(rows);
    return View().Size(300, 400).With({content}).Into(canvas).node().Add<ScrollView>(content.node());
  }

  InputField& ShowField(const char* name, float y) {
    const View caret;
    const View placeholder;
    const View label = View().Add<Text>("", Text::Style()).With({caret});
    Node& field = View().Named(name).Size(300, 60).Offset({0, y}).With({label, placeholder}).Into(canvas).node();
    return field.Add<InputField>(*label.node().Get<Text>(), placeholder.node(), caret.node());
  }

  std::string Clicks() { return std::exchange(clicks, {}); }

  Node& scene = Scene::Load("Scene");
  Node& canvas = scene.AddChild<Canvas>("canvas", 0).node();
  std::string clicks;
};

TEST_F(Widgets, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
  Button& button = *NotingButton("ok").Into(canvas).node().Get<Button>();
  // The button reaches 50 units above and below the middle, so 200 away is off it: neither sliding
  // off nor sliding on is a click. A slide of 60 sideways stays within its half width of 100 and
  // is one.
  Swipe(kMiddle, kMiddle + Vec2{0, 200});
  Swipe(kMiddle + Vec2{0, 200}, kMiddle);
  EXPECT_EQ(Clicks(), "");
  Swipe(kMiddle, kMiddle + Vec2{60, 0});
  EXPECT_EQ(Clicks(), "ok ");
  EXPECT_FALSE(Input::GetTouch());
  button.interactable = false;
  Tap("ok");
  EXPECT_EQ(Clicks(), "");
}

TEST_F(Widgets, TheHighestCanvasTakesATapThenTheCollidersByPriorityAndNearness) {
  const auto thing = [&](const char* name, float y, int priority) -> Node& {
    Node& node = scene.AddChild(name, {0, y});
    // The boxes are 4 wide and their centres at most 2 apart, so a single tap can meet all three.
    node.Add<BoxCollider>(Rect::Around({}, {4, 4}), priority);
    return View(node).OnClick(&scene, [this, name] { clicks += name; }).node();
  };
  Node& near = thing("near", -1, 0);
  thing("far", 0, 0);
  Node& urgent = thing("urgent ", 1, 1);
  Node& under = scene.AddChild<Canvas>("under", -1).node();
  NotingButton("low").Into(under);
  NotingButton("high").Into(canvas);

  // Each tap goes to the uppermost thing left, which is then hidden to bare the next. Even the
  // canvas at -1 comes before the colliders, then priority 1 before 0, then "near" at y -1 before
  // "far" at 0.
  for (Node* uppermost : {&canvas, &under, &urgent, &near}) {
    Tap(kMiddle);
    uppermost->visible = false;
  }
  Tap(kMiddle);
  EXPECT_EQ(Clicks(), "high low urgent nearfar");
}

TEST_F(Widgets, AToggleTurnsOverAndASliderFollowsTheFingerToItsEnds) {
  Toggle& toggle = View().Named("toggle").Size(80, 80).Offset({0, 300}).Into(canvas).node().Add<Toggle>();
  toggle.onValueChanged.Connect([&](bool on) { clicks += on ? "on " : "off "; });
  Tap("toggle");
  Tap("toggle");
  EXPECT_EQ(Clicks(), "on off ");

  Node& track = View().Size(400, 40).Into(canvas).node();
  const Slider& slider = track.Add<Slider>(track.Add<Image>(), track.AddChild("handle"));
  // The track runs from x 160 to 560, so 260 is a quarter of the way.
  Tap(kMiddle - Vec2{100, 0});
  EXPECT_NEAR(slider.value(), 0.25, 1e-3);
  // The finger ends beyond the track and far above it, yet the slider keeps following it and stops
  // at exactly 1.
  Swipe(kMiddle, {700, 100});
  EXPECT_EQ(slider.value(), 1);
}

TEST_F(Widgets, AListScrollsInsteadOfClickingGlidesSpringsBackAndHidesWhatItClips) {
  const ScrollView& list = ShowList();
  // The window reaches 200 below the middle, so this meets a row that is clipped away and must not
  // click.
  Tap(kMiddle + Vec2{0, 230});
  Swipe(kMiddle + Vec2{0, 150}, kMiddle - Vec2{0, 50});
  const float released = list.Offset();
  EXPECT_NEAR(released, 200, 40);
  Wait(3);
  // The finger moved the list by about 200; the rest is the glide after it lifted.
  EXPECT_GT(list.Offset(), released + 100);

  // Pulls the list down past its top, which makes the offset negative until it springs back to
  // exactly 0.
  Swipe(kMiddle, kMiddle + Vec2{0, 630}, 0.5);
  EXPECT_LT(list.Offset(), 0);
  Wait(2);
  EXPECT_EQ(list.Offset(), 0);
  EXPECT_EQ(Clicks(), "");
}

TEST_F(Widgets, AFieldTakesWholeCharactersUpToItsLimitWhileItHasTheKeyboard) {
  InputField& name = ShowField("name", 100);
  InputField& year = ShowField("year", 200);
  name.characterLimit = 4;
  year.digitsOnly = true;
  const auto press = [&](Key key) {
    Input::PressKey(key);
    driver().Step();
  };

  Tap("name");
  Type("Mé\n");
  // Text still being composed is shown in the field but is not yet part of its value.
  Input::Compose("ね");
  driver().Step();
  EXPECT_EQ(TextOf("name"), "Méね");
  EXPECT_EQ(name.text(), "Mé");
  // The limit counts characters, not bytes: M, é, 猫 and ち fill it and the rest is dropped.
  // Backspace then takes ち as a whole.
  Type("猫ちゃん");
  press(Key::Backspace);
  press(Key::Tab);
  // Tab has moved the keyboard to the next field, which leaves out the x because it takes digits
  // only.
  Type("19x99");
  EXPECT_EQ(name.text(), "Mé猫");
  EXPECT_EQ(year.text(), "1999");
  Tap(kMiddle);
  EXPECT_FALSE(Input::TextTarget());
}

TEST_F(Widgets, TheDriverScrollsToANameFindsItsFreePartAndSaysWhatIsInTheWay) {
  ShowList();
  Tap("canvas/row17");
  Tap("row0");
  // The veil is narrower than the rows, 150 against 200, so some part of row1 stays free for the
  // driver to tap.
  Node& veil = View().Named("veil").Size(150, 400).Solid().Into(canvas).node();
  Tap("row1");
  EXPECT_EQ(Clicks(), "row17 row0 row1 ");

  // Now no part is free, and the error has to name what lies on top. Once the canvas is inactive,
  // it has to name the ancestor that hides the row.
  veil.SetSize({720, 1280});
  EXPECT_THAT([&] { Tap("row1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered by Scene/canvas/veil")));
  canvas.SetActive(false);
  EXPECT_THAT([&] { Until("row1", 1); }, ThrowsMessage<std::runtime_error>(HasSubstr("hidden with Scene/canvas")));
  EXPECT_EQ(Clicks(), "");
}

}  // namespace
