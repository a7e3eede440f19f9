#include "progression/tutorial/TutorialView.h"

#include "data/spec/GameSpec.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialSystem.h"
#include "ui/kit/Kit.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr float kMessageWidth = 600;
// Where a page without a target plays: over the empty floor.
constexpr Rect kSwipeArea{{0, -380}, {0, -300}};
constexpr float kDragReach = 170;
constexpr Vec2 kFingerTip{0.15f, 0.9f};
// The ring spreads from a quarter of its reach to the whole of it.
constexpr float kRingStart = 0.25f;
// A page shows when its target has stood this long, or after the longest wait even if it goes on moving.
constexpr int kFramesAtRest = 2;
constexpr int kLongestWait = 30;
constexpr float kStill = 0.5f;
constexpr float kStillInWorld = 12;
constexpr float kMessagePopSeconds = 0.1f;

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
                               kit::Picture("tutorial_ripple").Named("ripple").Bind(ripple),
                               View().As(FIELD(finger)).With({kit::Picture("tutorial_finger").Pivot(kFingerTip)}),
                           });
  View(node()).With({
      View().Fill().Solid().As(FIELD(inputBlocker)).Hidden(),
      View().Fill().Bind(page).With({
          kit::Dim().As(FIELD(blocker)).Hidden(),
          // The glove comes after the message, so that it is drawn over it rather than out of it.
          View().As(FIELD(root)).Hidden().With({message.As(FIELD(msgRect)).Pivot(anchor::kBottom), pointer}),
      }),
  });
  root->sorting = {Layer::UI, theme::order::kTutorialPointer};
}

void TutorialView::UpdateView(TutorialSequence* sequence) {
  const bool onInterface = target && !target->isWorldObject() && target->node().ActiveInHierarchy();
  justTapped = onInterface ? target->node().WorldRect() : Rect{};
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
  placed = false;
  stillFrames = 0;
  waitedFrames = 0;
  lastSeen = {};
  root->visible = false;
  ShowWhenSettled();
}

void TutorialView::ShowMessage(const std::string& text) {
  msgRect->SetActive(!text.empty());
  msg->SetText(text);
  msg->node().SetSize({msg->Measure(kMessageWidth).x, 0});
}

// A window that pops in carries its buttons with it, and a list that scrolls its target into view moves it: marks
// placed on the way would jump from frame to frame.
void TutorialView::ShowWhenSettled() {
  const Rect rect = TargetRect();
  const float still = target && target->isWorldObject() ? kStillInWorld : kStill;
  const bool rests = !rect.Empty() && Distance(rect.min, lastSeen.min) < still &&
                     Distance(rect.max, lastSeen.max) < still && WindowAtRest();
  lastSeen = rect;
  stillFrames = rests ? stillFrames + 1 : 0;
  if (stillFrames < kFramesAtRest && ++waitedFrames < kLongestWait) return;
  placed = true;
  placedFor = {};
  Place();
  root->visible = true;
  if (msgRect->ActiveSelf()) tween::PopIn(*msgRect, kMessagePopSeconds);
  AnimateFinger();
}

bool TutorialView::WindowAtRest() const {
  const Popup* window = target ? target->node().GetInParents<Popup>() : nullptr;
  const Node* frame = window ? window->node().Find("popupRect") : nullptr;
  return !frame || frame->scale == Vec2{1, 1};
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
    ripple->SetScale(ringScale * Lerp(kRingStart, 1.f, t));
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
  if (!root->ActiveSelf()) return;
  if (!placed) return ShowWhenSettled();
  // Something in the world may walk on; the marks of a page on the interface stay where they were put.
  if (target && target->isWorldObject()) Place();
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
