#pragma once

#include "data/CurrencyType.h"
#include "ui/popup/Popup.h"

// One cell of the roulette's wheel. Its prize grows with the player's paw prints.
class RoulletteElement final : public Component {
 public:
  explicit RoulletteElement(CurrencyType rewardType) : rewardType(rewardType) {}

  void Init(int index);

  const CurrencyType rewardType;
  int64_t rewardAmount = 0;

 private:
  void Awake() override;

  Text* amountText = nullptr;
};

// The prize of a won bee game: one weighted spin of a wheel. When its reward has been shown, the game ends.
class PopupRoulette final : public PopupOf<Popup::Type::Roulette> {
 public:
  void Open() override;
  void Close() override;

 private:
  static constexpr int kCells = 6;

  void Build() override;
  void OnClickSpin();
  void Grant();
  void OnRewardClosed();

  std::array<RoulletteElement*, kCells> roulletteElements{};
  Node* head = nullptr;
  Node* body = nullptr;
  Button* buttonSpin = nullptr;
  bool rotated = false;
  // The cell that the wheel is turning to, until it has paid.
  const RoulletteElement* prize = nullptr;
};
