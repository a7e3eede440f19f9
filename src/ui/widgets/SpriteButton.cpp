/*
 * Carries a press from finger down to click, with mousedown as the sign that the press was
 * accepted. Lifting the finger restores the size but leaves mousedown set, because the click still
 * has to read and clear it.
 */
#include "ui/widgets/SpriteButton.h"

#include "core/GameMain.h"
#include "core/SoundManager.h"
#include "minigames/MiniGamePanel.h"
#include "progression/tutorial/TutorialButton.h"
#include "ui/popup/PopupManager.h"

void SpriteButton::OnPointerDown(const Touch&) {
  mousedown = GameMain::initialized && !PopupManager::IsAnyOpened() && !MiniGamePanel::IsOpened && PassesLock();
  if (!mousedown) return;
  SoundManager::PlaySFX("ui_button_common");
  ScaleTo(firstScale * scale);
  last = this;
}

void SpriteButton::OnPointerUp(const Touch&) {
  if (mousedown) ScaleTo(firstScale);
}

void SpriteButton::OnPointerClick(const Touch&) {
  if (!std::exchange(mousedown, false) || Input::IsPointerOverUI() || !PassesLock()) return;
  // Cleared before the handler runs, so that a new lock set by the handler stays in force.
  buttonLock.clear();
  // A copy, because the handler may replace itself.
  if (const auto handler = OnClick) handler();
}

void SpriteButton::ReleaseButton() {
  if (std::exchange(mousedown, false)) ScaleTo(firstScale);
}

bool SpriteButton::PassesLock() const {
  const auto* target = node().Get<TutorialButton>();
  return buttonLock.empty() || (target && target->Key() == buttonLock);
}

// The running tween is killed first; otherwise a quick tap would have growing and shrinking
// compete for the same scale.
void SpriteButton::ScaleTo(Vec2 target) {
  scaling.Kill();
  scaling = tween::Scale(node(), target, duration).SetEase(Ease::Linear);
}
