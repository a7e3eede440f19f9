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
constexpr float kDragReach = 170;
constexpr Vec2 kFingerTip{0.15f, 0.9f};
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
  const float reach = gesture_ == Gesture::Tap ? 0 : gesture_ == Gesture::DragLeft ? -kDragReach : kDragReach;
  const Vec2 down{-reach, 0};
  const auto rewind = [this, down] {
    finger->position = down + kFingerLifted;
    finger->alpha = 1;
    ripple->position = down;
    ripple->SetScale(0);
  };
  rewind();
  fingerMotion =
      tween::Sequence(*this)
          .AppendCallback(rewind)
          .Append(
              tween::Progress(*this, 0.25f, [=, this](float t) { finger->position = down + kFingerLifted * (1 - t); }))
          .Append(tween::Progress(*this, 0.55f,
                                  [=, this](float t) {
                                    finger->position = Lerp(down, reach == 0 ? kFingerLifted : -down, t);
                                    ripple->SetScale(0.3f + t);
                                    ripple->alpha = 1 - t * t;
                                  })
                      .SetEase(Ease::InOutSine))
          .Append(tween::Progress(*this, 0.2f, [=, this](float t) { finger->alpha = reach == 0 ? 1 : 1 - t; }))
          .SetLoops(Tween::kForever);
}

void TutorialView::LateUpdate() {
  // A dialogue that cuts in is heard first.
  page->visible = !PopupManager::IsOpened(Popup::Type::Dialogue);
  if (root->ActiveSelf()) Place();
}

// On the canvas. A page without a target plays in the middle of the screen.
Rect TutorialView::TargetRect() const {
  if (!target) return Rect{}.Grown(50);
  if (!target->isWorldObject()) return target->node().WorldRect();
  const auto colliders = target->node().GetAll<BoxCollider>();
  const Rect box = colliders.empty() ? Rect{target->Position(), target->Position()} : colliders.front()->WorldBox();
  return {Camera::Main()->WorldToCanvas(box.min), Camera::Main()->WorldToCanvas(box.max)};
}

void TutorialView::Place() {
  const Rect rect = TargetRect();
  root->position = rect.Center();
  fingerCorrect->position = target ? target->pointerAnchoredPositionOffset : Vec2{};

  const float room = std::max(0.f, kMessageLimit - msgRect->Size().x / 2);
  const Vec2 above{std::clamp(root->position.x, -room, room), rect.max.y + kMessageGap};
  msgRect->position = above - root->position + (target ? target->textBoxAnchoredPositionOffset : Vec2{});
}
