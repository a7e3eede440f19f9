#pragma once

#include "minigames/MiniGamePanel.h"

class BasketballCourt;
class MiniGameDialog;
class MiniGameSwipe;

// Basketball at the pool: flick ball after ball through the hoop until one misses. Each goal wins more hearts than the
// last, and a long run wins crops too. Only the result's button pays; the exit button forfeits the run.
class MiniGameBasketball final : public MiniGamePanel {
 public:
  // Raised by the entry window when it has spent a play.
  static inline Signal<> OnStartNewGame;

  int Score() const { return goals; }

 private:
  // The crops with the ids 1 to 3.
  static constexpr int kKinds = 3;

  void Build() override;
  View ResultPanel();
  void NewGame() override;

  void OnClickStartGame();
  void OnClickAheadGame();
  void OnClickFinishGame();
  void OnClickExit() override { Close(); }

  // Credits the present score and sets up the next shot.
  void StartLevel();
  void OnSuccess();
  void Fail();
  void ProcessReward();
  void UpdateView();

  BasketballCourt* court = nullptr;
  MiniGameSwipe* swipe = nullptr;
  MiniGameDialog* startRectRoot = nullptr;
  MiniGameDialog* resultRectRoot = nullptr;
  Button* aheadButton = nullptr;
  std::array<Text*, kKinds> resultTexts{};
  Text* heartRewardText = nullptr;
  Text* heartsSoFar = nullptr;
  Text* score = nullptr;
  Text* bestScore = nullptr;
  Text* scoreFx = nullptr;
  ParticleSystem* sparkles = nullptr;
  Node* hint = nullptr;

  int goals = 0;
  int64_t heartReward = 0;
  std::array<int, kKinds> itemReward{};
};
