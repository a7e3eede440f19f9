#pragma once

#include "minigames/SeafoodGame.h"

class Cup;

// The Jindo's cup shuffle: follow the ball under three cups, which swap more often and faster with each right guess.
class MiniGameFindGoal final : public SeafoodGame {
 public:
  // Raised by the entry window when it has spent a play.
  static inline Signal<> OnStartNewGame;

  MiniGameFindGoal() : SeafoodGame(9) {}

 private:
  void Build() override;
  View Table();
  void NewGame() override;
  void OnClickStartGame() override;
  void OnClickAheadGame() override;
  void StopPlaying() override;

  // One guess after another, until one is wrong.
  Routine GameLoop(float delay);
  Routine ShowPrize();
  Routine Shuffle();
  Routine LetPlayerChoose();
  void Swap(Cup& a, Cup& b, float duration);
  void Refresh();

  std::array<Cup*, 3> cups{};
  Cup* selected = nullptr;
  SpriteRenderer* host = nullptr;
  ParticleSystem* sparkles = nullptr;
  Node* alert = nullptr;
  Node* positiveFX = nullptr;
  Node* negativeFX = nullptr;
};
