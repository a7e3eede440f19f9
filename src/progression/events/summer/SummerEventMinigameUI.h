#pragma once

#include "core/Prelude.h"
#include "data/CurrencyType.h"

// Rock, paper, scissors against the Bichon. A match costs seasonal points, and every result pays a random reward,
// also when the window is closed or the game ends before the match is over.
class SummerEventMinigameUI final : public Component {
 public:
  enum class eInputType { None, Rock, Scissors, Paper };
  enum class eResult { None, Win, Lose, Same };

  struct Reward {
    CurrencyType currency;
    int64_t amount;
    bool operator==(const Reward&) const = default;
  };

  explicit SummerEventMinigameUI(View playButton) : buttonEvaluate(&playButton.node()) {}

  static int Price();
  static eResult GetResult(eInputType mine, eInputType theirs);
  // The roll is from 0 to 99; rewards of hearts are shares of the income.
  static Reward RewardOf(eResult result, int roll, int64_t income);

  // Clears the player's choice, and lets the dog make a new one in secret.
  void ResetGame();

  bool evaluating = false;
  eInputType myInput = eInputType::None;
  eInputType enemyInput = eInputType::None;

 private:
  void Awake() override;
  View Stage();
  View Choice(eInputType input);
  void OnClickInput(eInputType input);
  void UpdateView();
  void OnClickEvaluate();
  void StartEvaluate();
  void ShowHands(eResult result);
  void FinishMatch(const Reward& reward);

  Node* buttonEvaluate;
  std::map<eInputType, Node*> choiceButtons;
  Image* bichon = nullptr;
  Image* myHand = nullptr;
  Image* enemyHand = nullptr;
  Node* invitation = nullptr;
  Text* resultText = nullptr;
};
