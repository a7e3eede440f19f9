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
constexpr float kCountersHeight = 95;
// Where a page without a target plays: over the empty floor.
constexpr Rect kSwipeArea{{0, -380}, {0, -300}};
constexpr float kDragReach = 170;
constexpr Vec2 kFingerTip{0.15f, 0.9f};
// Where it touches, from the target's middle, in parts of the target's size.
constexpr Vec2 kFingerSpot{0.33f, -0.15f};
constexpr float kFingerLength = 130;
constexpr float kFingerSideways = 50;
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
  const std::string key = sequence ? sequence->Page().ui_key : "";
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
  PlaceFinger(rect);
  PlaceMessage(rect);
}

// The hand keeps off the target's label, and comes from the side where there is no room for it below.
void TutorialView::PlaceFinger(const Rect& rect) {
  const bool atBottom = rect.Center().y - Screen::CanvasRect().min.y < kFingerLength;
  const float side = atBottom && rect.Center().x > 0 ? -1 : 1;
  fingerCorrect->scale.x = side;
  fingerCorrect->rotation = atBottom ? side * kFingerSideways : 0;
  fingerCorrect->position = target ? rect.Size() * kFingerSpot * Vec2{target->isWorldObject() ? 0 : side, 1} : Vec2{};
}

// Above the target, or under the hand where the counters are in the way.
void TutorialView::PlaceMessage(const Rect& rect) {
  const Vec2 size = msgRect->Size();
  const float room = std::max(0.f, kMessageLimit - size.x / 2);
  Vec2 place{std::clamp(rect.Center().x, -room, room), rect.max.y + kMessageGap};
  if (place.y + size.y > Screen::CanvasRect().max.y - kCountersHeight)
    place.y = rect.Center().y - kFingerLength - size.y;
  msgRect->position = place - root->position;
}
