/*
 * Plays a press as a chain of scale tweens and eases back to rest on release, killing the running
 * tween first so that two never compete.
 */
#include "ui/widgets/CommonButtonAnimation.h"

#include "core/SoundManager.h"

namespace {

constexpr float kPressStep = 0.1f;
constexpr float kReleaseTime = 0.05f;

}  // namespace

void CommonButtonAnimation::OnPointerDown(const Touch&) {
  if (IsLocked) return;
  pressed = true;
  tween.Kill();
  tween = tween::Sequence(*this);
  const auto step = [&](float x, float y) { tween.Append(tween::Scale(Root(), Vec2{x, y} * multiplier, kPressStep)); };
  if (sameSizeTween) {
    step(1 + amountX, 1 + amountY);
  } else {
    // With amounts of 0.05: 0.95 by 1.05, then 1.05 by 0.95, then rest, 0.3 seconds in all.
    step(1 - amountX, 1 + amountY);
    step(1 + amountX, 1 - amountY);
  }
  step(1, 1);
  SoundManager::PlaySFX("ui_button_common");
}

void CommonButtonAnimation::Release() {
  if (IsLocked) return;
  pressed = false;
  tween.Kill();
  tween = tween::Scale(Root(), multiplier, kReleaseTime);
}

void CommonButtonAnimation::OnDisable() {
  if (pressed) Release();
}
