/*
 * Takes a stage from hidden to running and back: a start builds it on first use, stops what the
 * last game left under way and then calls NewGame, while Close stops and hides it but keeps what
 * was built.
 */
#include "minigames/MiniGamePanel.h"

#include "data/PlayerDataManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Kit.h"

namespace {

void ShowCurrencyBar(bool shown) { Hud().CurrencyCanvas->SetEnabled(shown); }

}  // namespace

void MiniGamePanel::Awake() {
  node().Add<Canvas>(theme::order::kMiniGame);
  View(node()).Solid().Clipped().Hidden();
}

void MiniGamePanel::StartMiniGame() {
  if (!std::exchange(inited, true)) Build();
  // Must come before NewGame, or it would end the routines and tweens that the new game has just
  // begun.
  StopEverything();
  IsOpened = true;
  SetActive(true);
  if (hidesCurrencyBar) ShowCurrencyBar(false);
  NewGame();
  GamePlay().AddMinigamePlayCount(1);
}

void MiniGamePanel::Close() {
  StopEverything();
  IsOpened = false;
  SetActive(false);
  ShowCurrencyBar(true);
}

void MiniGamePanel::StopEverything() {
  StopAllRoutines();
  tween::KillAllUnder(node());
}

View MiniGamePanel::ExitButton(std::string name) {
  // Where the currency bar stays on screen, the button sits lower, at -140.
  const Vec2 corner{-58, hidesCurrencyBar ? -62.f : -140.f};
  return kit::SafeArea({kit::CloseButton()
                            .Named(std::move(name))
                            .CenteredAt(anchor::kTopRight, corner)
                            .OnClick(this, &MiniGamePanel::OnClickExit)});
}
