#pragma once

#include "minigames/SeafoodGame.h"

class Card;

// The Sapsal's card game: memorise a deal and find its pairs, round after round, against one clock for the whole game.
class MiniGameMatchCard final : public SeafoodGame {
 public:
  // Raised by the entry window when it has spent a play.
  static inline Signal<> OnStartNewGame;

  MiniGameMatchCard() : SeafoodGame(12) {}

  int Score() const { return score; }
  float TimeLeft() const { return time; }

 private:
  enum Mood { kIdle, kHappy, kSad };

  void Build() override;
  View Table();
  void NewGame() override;
  void OnClickStartGame() override;
  void OnClickAheadGame() override;
  void StopPlaying() override;
  void Update() override;

  void StartLevel();
  void OnClickCard(Card& card);
  void Match(Card& a, Card& b);
  void ScoreMatch();
  // Whatever is put off with this is cancelled when play stops.
  void Later(float seconds, std::function<void()> step);
  void UpdateSapsal(Mood mood);
  void UpdateView();
  void UpdateClock();

  std::array<Card*, 16> cards{};
  // The card turned up first, waiting for its pair.
  Card* Last = nullptr;
  std::array<Node*, 3> sapsalStates{};
  Tween calmDown;
  Text* timeRemained = nullptr;
  Text* scoreText = nullptr;
  Text* comboText = nullptr;
  Text* addedScoreText = nullptr;
  Text* comboBonusText = nullptr;
  Text* addedTimeText = nullptr;

  // Matches in a row. Only a miss ends the run, so it carries into the next game.
  int combo = 0;
  int score = 0;
  int targetCnt = 0;
  int matchedCnt = 0;
  float time = 0;
  bool pause = true;
};
