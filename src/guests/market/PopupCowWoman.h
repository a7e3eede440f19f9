#pragma once

#include "ui/popup/Popup.h"

class ItemSlot;
class SellItemSlot;

// The farmer's market, where the eight crops are sold for hearts. Each has a price from its own range, kept on the
// device and drawn anew when the countdown ends or the player asks for it.
class PopupCowWoman final : public PopupOf<Popup::Type::CowWoman> {
 public:
  static constexpr int kItemCount = 8;

  void Open() override;

 private:
  void Build() override;
  View BuildCard(int index);
  Routine UpdatePopup();
  void UpdateView();
  // Draws new prices if they are due.
  void UpdatePriceDate();
  void DrawPrices();
  int64_t GetExpectedReward() const;
  void Sell();
  void Reset();

  // Item 1 is at index 0.
  std::array<ItemSlot*, kItemCount> itemSlots{};
  std::array<SellItemSlot*, kItemCount> sellItemSlots{};
  Text* expectedResult = nullptr;
  Text* remainedTimes = nullptr;
};
