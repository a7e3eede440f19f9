/*
 * Plays finger gestures against the camera and checks which screen it settles on, what it
 * announces and when a touch counts as a tap. The helpers build on each other: GoTo sets the
 * start, Drag leaves the finger down so that a test can look at the view in mid-drag, and LetGo
 * releases it and waits for the view to settle. The current screen is static state of WorldCamera,
 * so within a test each gesture starts from where the last one ended.
 */
#include "world/WorldCamera.h"

#include <gmock/gmock.h>

#include "core/GameMain.h"
#include "ui/widgets/SpriteButton.h"
#include "world/MonoSwipe.h"

namespace {

class WorldCameraTest : public testing::Test {
 protected:
  WorldCameraTest() {
    GameMain::initialized = true;
    // The listeners append to one string, so the order across both axes can be checked as well as
    // the values.
    WorldCamera::OnChangeX.Connect([this](int x) { announced += fmt::format("x{} ", x); });
    WorldCamera::OnChangeY.Connect([this](int y) { announced += fmt::format("y{} ", y); });
  }

  // Holds the finger until it drags, moves it by that many pixels and leaves it there.
  static void Drag(Vec2 by) {
    Input::Press(kFinger);
    // Long enough for the hold to count; a finger that slides for just 0.4 s does not move the
    // view yet.
    Loop::Run(0.5);
    Input::Move(kFinger + by);
    Loop::Run(0.1);
  }

  static void LetGo() {
    // Released where it already is, so that letting go adds no movement of its own.
    Input::Release(Input::GetTouch()->position);
    Loop::Run(3);
  }

  static void GoTo(int x, int y) {
    WorldCamera::SetForceX(x);
    WorldCamera::SetForceY(y);
    Loop::Run(3);
  }

  static constexpr Vec2 kFinger{540, 960};
  WorldCamera& camera = Scene::Load("World").AddChild<WorldCamera>("camera");
  std::string announced;
};

TEST_F(WorldCameraTest, ADragLeadsToTheNearestScreenOfTheCross) {
  struct Case {
    int x, y;
    Vec2 drag;
    Vec2 view;
  };
  // The view moves against the finger, and the distance needed depends on the direction: 264
  // pixels to the left reach the next screen, 320 to the right fall back to the start and 400 do
  // not. From screen 1, 240 pixels lead back and 200 do not. The last rows drag to where the cross
  // has no screen, such as up or down from a side arm, and the view returns.
  for (const Case& swipe : std::vector<Case>{
           {0, 0, {-264, 0}, {16.5f, 0}},
           {0, 0, {320, 0}, {0, 0}},
           {0, 0, {400, 30}, {-17.55f, 0}},
           {0, 0, {0, -184}, {0, 25.5f}},
           {0, 0, {0, 320}, {0, 0}},
           {0, 0, {0, 400}, {0, -25.5f}},
           {1, 0, {240, 0}, {0, 0}},
           {1, 0, {200, 0}, {16.5f, 0}},
           {1, 0, {-500, 0}, {16.5f, 0}},
           {1, 0, {0, 800}, {16.5f, 0}},
           {0, -1, {500, 0}, {0, -25.5f}},
       }) {
    GoTo(swipe.x, swipe.y);
    Drag(swipe.drag);
    LetGo();
    EXPECT_LT(Distance(camera.Position(), swipe.view), 0.01f) << swipe.drag.x << ", " << swipe.drag.y;
  }
}

TEST_F(WorldCameraTest, TheViewFollowsTheFingerAndTheScreenIsAnnouncedOnRelease) {
  Drag({-400, 100});
  // 80 pixels make one unit, so 400 pixels show as 5. The smaller vertical part of the drag is
  // ignored.
  EXPECT_LT(Distance(camera.Position(), {5, 0}), 0.001f);
  EXPECT_EQ(announced, "");
  LetGo();
  EXPECT_EQ(announced, "x1 ");

  // Neither call is announced: from the side screen there is no way up, and x is 1 already.
  WorldCamera::SetForceY(1);
  WorldCamera::SetForceX(1);
  GoTo(0, -1);
  EXPECT_EQ(announced, "x1 x0 y-1 ");
}

TEST_F(WorldCameraTest, AFlickDragsAtOnceButNotWhileLocked) {
  // The locked pass comes first because it expects X to be 0 still. This order also leaves the
  // lock off at the end.
  for (const bool locked : {true, false}) {
    MonoSwipe::locked = locked;
    Input::Press(kFinger);
    for (float moved = 0; moved <= 400; moved += 50) {
      Input::Move(kFinger - Vec2{moved, 0});
      Loop::Step();
    }
    LetGo();
    EXPECT_EQ(WorldCamera::X, locked ? 0 : 1);
  }
}

TEST_F(WorldCameraTest, ASlowFingerIsFollowedOnlyOnceItHasBeenHeldLongEnough) {
  Input::Press(kFinger);
  Vec2 finger = kFinger;
  const auto slide = [&](double seconds) {
    for (double held = 0; held < seconds; held += Time::kFixedStep) {
      // The finger is shared between the calls, so the second slide goes on where the first one
      // stopped. The view stands still after 0.4 s of touch and has moved after 0.6 s.
      Input::Move(finger += Vec2{-10, 0});
      Loop::Step();
    }
  };
  slide(0.4);
  EXPECT_EQ(camera.Position().x, 0);
  slide(0.2);
  EXPECT_GT(camera.Position().x, 0);
  LetGo();
}

TEST_F(WorldCameraTest, ADragThatBeginsOnAnObjectIsNoTapOnIt) {
  int taps = 0;
  Node& object = Scene::Find("World")->AddChild("object");
  object.Add<BoxCollider>(Rect::Around({}, {4, 4}));
  object.Add<SpriteButton>().OnClick = [&] { ++taps; };
  for (const Vec2 drag : {Vec2{5, 0}, Vec2{100, 0}}) {
    Drag(drag);
    LetGo();
    // One tap in both passes: a shift of 5 pixels still counts as a tap, one of 100 does not and
    // must not raise the count to 2.
    EXPECT_EQ(taps, 1);
  }
}

TEST_F(WorldCameraTest, BeingSentAwayDuringADragLeavesNoAxisStuck) {
  Drag({-400, 0});
  // Sent to the left while the finger is still down on a drag that leads to the right. The forced
  // screen has to win once the finger is released.
  WorldCamera::SetForceX(-1);
  LetGo();
  EXPECT_NEAR(camera.Position().x, -17.55f, 0.01f);
}

}  // namespace
