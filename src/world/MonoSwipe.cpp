#include "world/MonoSwipe.h"

#include "core/GameMain.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/WorldCamera.h"

namespace {

// In pixels: the jump between two frames that starts a drag, and the drag that takes an axis.
constexpr float kFlickDistance = 20;
constexpr float kAxisDistance = 15;

}  // namespace

void MonoSwipe::Update() {
  if (!GameMain::initialized) return;
  if (locked || PopupManager::IsAnyOpened() || (!press && Input::IsPointerOverUI())) return EndDrag();

  const std::optional<Touch>& touch = Input::GetTouch();
  if (!press && touch) press = BecomesDrag(touch->position);
  if (!press) return;
  if (touch && touch->phase != Touch::Phase::Ended) return Follow(touch->position);
  delayDelta = 0;
  EndDrag();
}

bool MonoSwipe::BecomesDrag(Vec2 finger) {
  firstMousePosition = finger;
  if (delayDelta > 0 && Distance(finger, temp) > kFlickDistance) delayDelta = delay;
  if (delayDelta >= delay) return true;
  delayDelta += Time::Delta();
  temp = finger;
  return false;
}

void MonoSwipe::Follow(Vec2 finger) {
  diff = firstMousePosition - finger;
  if (!pressX && !pressY) {
    const Vec2 reach{std::abs(diff.x), std::abs(diff.y)};
    pressX = WorldCamera::Y == 0 && reach.x > reach.y && reach.x > kAxisDistance;
    pressY = WorldCamera::X == 0 && reach.y > reach.x && reach.y > kAxisDistance;
    // A drag that began on a cat or a prop is not also a tap on it.
    if ((pressX || pressY) && SpriteButton::last) std::exchange(SpriteButton::last, {})->ReleaseButton();
  }
  if (pressX) diff.y = 0;
  if (pressY) diff.x = 0;
}
