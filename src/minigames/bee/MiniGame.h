#pragma once

#include "minigames/MiniGamePanel.h"

class CatArm;
class Flyer;
class MiniGameDialog;

// The bee game: four punches of a swinging paw to catch three bees among the butterflies. A win opens the roulette,
// which ends the game when it has paid.
class MiniGame final : public MiniGamePanel {
 public:
  MiniGame() { hidesCurrencyBar = false; }

  void EndMinigame() { Close(); }

 private:
  static constexpr int kBeesToWin = 3;

  void Build() override;
  View Meadow();
  View Honeycombs();
  View FailPanel();
  void NewGame() override;

  void OnClickConfirm();
  void OnClickPunch();
  void OnClickRetryFree() { StartMiniGame(); }
  void OnClickRetry();
  void OnClickExit() override { EndMinigame(); }

  void OnTouched(Flyer& creature);
  void Catch(Vec2 place);
  void OnReturning();
  void ShowResult();
  void UpdatePunchText();

  CatArm* catArmComponent = nullptr;
  std::vector<Flyer*> creatures;
  std::array<Node*, kBeesToWin> caughtBees{};
  ParticleSystem* fxGoods = nullptr;
  Text* shout = nullptr;
  Text* punchCountText = nullptr;
  MiniGameDialog* popupRoot = nullptr;
  MiniGameDialog* failedRoot = nullptr;
  Button* buttonRetryFree = nullptr;
  Button* buttonRetryAd = nullptr;

  int punchCount = 0;
  int catchCount = 0;
  bool gameFinished = false;
};
