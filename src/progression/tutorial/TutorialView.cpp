#include "progression/tutorial/TutorialView.h"

#include "data/spec/GameSpec.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialSystem.h"
#include "ui/kit/Kit.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr float kMessageWidth = 600;
// How far from the middle of the screen the message may reach.
constexpr float kMessageLimit = 350;
// Between the top of the target and the message.
constexpr float kMessageGap = 22;
// How much farther it may go, by steps, to hide less.
constexpr float kMessageDrift = 120;
constexpr float kMessageStep = 40;
constexpr float kCountersHeight = 95;
// Where a page without a target plays: over the empty floor.
constexpr Rect kSwipeArea{{0, -380}, {0, -300}};
constexpr float kDragReach = 170;
constexpr Vec2 kFingerTip{0.15f, 0.9f};
// Where it touches, from the target's middle, in parts of the target's size.
constexpr Vec2 kFingerSpot{0.33f, -0.15f};
constexpr float kFingerLength = 130;
constexpr float kFingerSideways = 50;
// Kept clear around the target's labels.
constexpr float kLabelMargin = 4;
// Where the finger hovers between taps.
constexpr Vec2 kFingerLifted{14, -20};

TutorialView::Gesture GestureOf(std::string_view key) {
  if (key == "main_drag_left") return TutorialView::Gesture::DragLeft;
  return key == "main_drag_right" ? TutorialView::Gesture::DragRight : TutorialView::Gesture::Tap;
}

}  // namespace

void TutorialView::Awake() {
  node().Add<Canvas>(theme::order::kTutorialBlocker);
  const View message = kit::Row({kit::Words({}, theme::Sized(theme::kBody, 27)).As(FIELD(msg))})
                           .Background("ui_speech")
                           .Padding({30, 22, 30, 28});
  const View pointer = View()
                           .As(FIELD(fingerCorrect))
                           .With({
                               kit::Picture("tutorial_ripple").Bind(ripple),
                               View().As(FIELD(finger)).With({kit::Picture("tutorial_finger").Pivot(kFingerTip)}),
                           });
  View(node()).With({
      View().Fill().Solid().As(FIELD(inputBlocker)).Hidden(),
      View().Fill().Bind(page).With({
          kit::Dim().As(FIELD(blocker)).Hidden(),
          View().As(FIELD(root)).Hidden().With({pointer, message.As(FIELD(msgRect)).Pivot(anchor::kBottom)}),
      }),
  });
  root->sorting = {Layer::UI, theme::order::kTutorialPointer};
}

void TutorialView::UpdateView(TutorialSequence* sequence) {
  if (target) target->Cancel();
  pageKey = sequence ? sequence->Page().ui_key : "";
  const std::string& key = pageKey;
  target = TutorialSystem::FindTarget(key);
  blocker->SetActive(target && !target->isWorldObject());
  // Behind a window the game is dimmed already.
  blocker->alpha = PopupManager::IsAnyOpened() ? 0.5f : 1;
  root->SetActive(!key.empty());
  fingerMotion.Kill();
  if (key.empty()) return;

  if (target) target->OnFocus(*sequence);
  ShowMessage(sequence->Page().script());
  gesture_ = GestureOf(key);
  AnimateFinger();
  Place();
}

void TutorialView::ShowMessage(const std::string& text) {
  msgRect->SetActive(!text.empty());
  msg->SetText(text);
  msg->node().SetSize({msg->Measure(kMessageWidth).x, 0});
  tween::PopIn(*msgRect, 0.1f);
}

void TutorialView::AnimateFinger() {
  const bool drags = gesture_ != Gesture::Tap;
  const Vec2 down = drags ? Vec2{gesture_ == Gesture::DragLeft ? kDragReach : -kDragReach, 0} : Vec2{};
  const auto rewind = [this, down] {
    finger->position = down + kFingerLifted;
    finger->alpha = 1;
    ripple->position = down;
    ripple->SetScale(0);
  };
  const auto press = [=, this](float t) { finger->position = down + kFingerLifted * (1 - t); };
  const auto act = [=, this](float t) {
    finger->position = Lerp(down, drags ? -down : kFingerLifted, t);
    ripple->SetScale(0.3f + t);
    ripple->alpha = 1 - t * t;
  };
  rewind();
  fingerMotion = tween::Sequence(*this)
                     .AppendCallback(rewind)
                     .Append(tween::Progress(*this, 0.25f, press))
                     .Append(tween::Progress(*this, 0.55f, act).SetEase(Ease::InOutSine))
                     .Append(tween::Fade(*finger, drags ? 0 : 1, 0.2f))
                     .SetLoops(Tween::kForever);
}

void TutorialView::LateUpdate() {
  // A dialogue that cuts in is heard first.
  page->visible = !PopupManager::IsOpened(Popup::Type::Dialogue) && !PointsUnderAWindow();
  if (root->ActiveSelf()) Place();
}

// A finger on something in the world would point through a window that the player has opened over it, at what the
// window hides: it waits until the window is shut.
bool TutorialView::PointsUnderAWindow() const {
  return target && target->isWorldObject() && PopupManager::IsAnyOpened();
}

// On the canvas.
Rect TutorialView::TargetRect() const {
  if (!target) return kSwipeArea;
  if (!target->isWorldObject()) return target->node().WorldRect();
  const auto colliders = target->node().GetAll<BoxCollider>();
  Rect box = colliders.empty() ? Rect::Around(target->Position(), {}) : colliders.front()->WorldBox();
  for (const BoxCollider* collider : colliders) box = box.Union(collider->WorldBox());
  return {Camera::Main()->WorldToCanvas(box.min), Camera::Main()->WorldToCanvas(box.max)};
}

void TutorialView::Place() {
  const Rect rect = TargetRect();
  root->position = rect.Center();
  PlaceFinger(rect, PlaceMessage(rect));
}

namespace {

// The glove as seen from its fingertip, before it is turned: the finger and then the palm, as round patches along the
// line to the wrist, while it presses and while it is lifted.
struct Patch {
  Vec2 centre;
  float radius;
};
constexpr Vec2 kTowardsWrist{0.53f, -0.85f};
constexpr std::array kGlove{Patch{kTowardsWrist * 5, 11}, Patch{kTowardsWrist * 20, 10}, Patch{kTowardsWrist * 38, 14},
                            Patch{kTowardsWrist * 66, 42}};

struct Pose {
  float side;
  float rotation;
};
// Upright, then lying towards the side, then the same from the left.
constexpr std::array kPoses{Pose{1, 0}, Pose{1, kFingerSideways}, Pose{-1, 0}, Pose{-1, -kFingerSideways}};
// Where on the target the fingertip may rest, in parts of its size, in order of preference.
constexpr std::array<Vec2, 15> kSpots{{{0.5f, 0.5f},
                                       {0.5f, 0.7f},
                                       {0.5f, 0.3f},
                                       {0.7f, 0.5f},
                                       {0.3f, 0.5f},
                                       {0.7f, 0.75f},
                                       {0.3f, 0.75f},
                                       {0.85f, 0.5f},
                                       {0.15f, 0.5f},
                                       {0.85f, 0.85f},
                                       {0.15f, 0.85f},
                                       {0.92f, 0.5f},
                                       {0.08f, 0.5f},
                                       {0.5f, 0.9f},
                                       {0.5f, 0.1f}}};

bool Touches(const Patch& patch, const Rect& rect) {
  return Distance(rect.Clamp(patch.centre), patch.centre) < patch.radius;
}

// Whether the glove, resting on a spot in a pose, keeps off the rectangles and within the screen.
bool Fits(Vec2 tip, Pose pose, std::span<const Rect> avoided) {
  const Rect screen = Screen::CanvasRect();
  for (const Vec2 lifted : {Vec2{}, kFingerLifted}) {
    const Affine glove = Affine::From(tip, pose.rotation, {pose.side, 1});
    for (const Patch& local : kGlove) {
      const Patch patch{glove * (local.centre + lifted), local.radius};
      if (!screen.Grown(-patch.radius).Contains(patch.centre)) return false;
      if (std::ranges::any_of(avoided, [&](const Rect& rect) { return Touches(patch, rect); })) return false;
    }
  }
  return true;
}

// Visits each label shown under a node.
template <class Visit>
void ForEachShownText(Node& node, const Visit& visit) {
  if (!node.ActiveSelf() || !node.visible) return;
  if (Text* text = node.Get<Text>(); text && text->Enabled() && !text->text().empty()) visit(*text);
  for (const auto& child : node.children()) ForEachShownText(*child, visit);
}

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

}  // namespace

// What the finger must leave readable: the labels on the target, and on what stands beside it, such as the other
// tabs of a row or the other cards of a grid.
std::vector<Rect> TutorialView::TargetLabels() const {
  std::vector<Rect> labels;
  if (!target || target->isWorldObject()) return labels;
  Node& around = target->node().parent() ? *target->node().parent() : target->node();
  ForEachShownText(around, [&](Text& text) { labels.push_back(text.InkRect().Grown(kLabelMargin)); });
  return labels;
}

// How much of what the target's window says the message would hide there. What is said of the target itself, such as
// the heading of its group or the lines above its button, counts more than what stands farther off in the window.
float TutorialView::HiddenText(const Rect& message) const {
  if (!target || target->isWorldObject()) return 0;
  const Component* window = target->node().GetInParents<Popup>();
  if (!window) window = target->node().GetInParents<Canvas>();
  if (!window) return 0;
  float hidden = 0;
  ForEachShownText(window->node(), [&](Text& text) {
    if (text.node().IsUnder(target->node()) || !text.node().WorldRect().Overlaps(message)) return;
    float kinship = 1;
    for (const Node* around = target->node().parent(); around && !text.node().IsUnder(*around);
         around = around->parent()) {
      kinship /= 2;
    }
    hidden += kinship * Area(text.InkRect().Intersection(message));
  });
  return hidden;
}

// The fingertip rests on the target, and the glove keeps off its labels and the message.
void TutorialView::PlaceFinger(const Rect& rect, const Rect& message) {
  std::vector<Rect> avoided = TargetLabels();
  if (msgRect->ActiveSelf()) avoided.push_back(message);
  for (const Vec2 spot : kSpots) {
    const Vec2 tip = rect.min + rect.Size() * spot;
    for (const Pose pose : kPoses) {
      if (!Fits(tip, pose, avoided)) continue;
      return SetFinger(tip - rect.Center(), pose.side, pose.rotation);
    }
  }
  // Nowhere is free: the finger comes from the side where there is room for it.
  const bool atBottom = rect.Center().y - Screen::CanvasRect().min.y < kFingerLength;
  const float side = atBottom && rect.Center().x > 0 ? -1 : 1;
  SetFinger(target ? rect.Size() * kFingerSpot * Vec2{target->isWorldObject() ? 0 : side, 1} : Vec2{}, side,
            atBottom ? side * kFingerSideways : 0);
}

void TutorialView::SetFinger(Vec2 offset, float side, float rotation) {
  fingerCorrect->position = offset;
  fingerCorrect->scale.x = side;
  fingerCorrect->rotation = rotation;
}

// Above or below the target, inside the screen and clear of the counters, wherever it hides least of the window:
// over the target's middle, or over the screen's.
Rect TutorialView::PlaceMessage(const Rect& rect) {
  const Vec2 size = msgRect->Size();
  const float room = std::max(0.f, kMessageLimit - size.x / 2);
  const Rect screen = Screen::CanvasRect();
  const auto boxAt = [&](float x, float bottom) {
    return Rect{{x - size.x / 2, bottom}, {x + size.x / 2, bottom + size.y}};
  };
  const auto fits = [&](const Rect& box) {
    return box.min.y >= screen.min.y && box.max.y <= screen.max.y - kCountersHeight;
  };
  const float near = std::clamp(rect.Center().x, -room, room);
  std::optional<Rect> chosen;
  float leastHidden = 0;
  // Farther off only where nearer would hide more.
  for (float away = 0; away <= kMessageDrift && !(chosen && leastHidden == 0); away += kMessageStep) {
    for (const float bottom : {rect.max.y + kMessageGap + away, rect.min.y - kMessageGap - size.y - away}) {
      for (const float x : {near, 0.f}) {
        const Rect box = boxAt(x, bottom);
        if (!fits(box)) continue;
        const float hidden = HiddenText(box);
        if (!chosen || hidden < leastHidden) chosen = box, leastHidden = hidden;
      }
    }
  }
  const Rect box = chosen.value_or(boxAt(near, rect.Center().y - kFingerLength - size.y));
  msgRect->position = Vec2{box.Center().x, box.min.y} - root->position;
  return box;
}
