#pragma once

#include "ui/popup/Popup.h"

// The penguin's haul: up to six kinds of seafood, more of them the more hauls have been collected. A haul is rolled
// when it is first looked at, and is kept on the device until it is collected.
class PopupPenguin final : public PopupOf<Popup::Type::Penguin> {
 public:
  static constexpr int kKindCount = 6;

  void Open() override;

 private:
  void Build() override;
  void UpdateView();
  void OnClickReceiveRewardDouble();
  void Collect(int times);

  std::array<Text*, kKindCount> rewardAmounts{};
  std::array<Image*, kKindCount> rewardIcon{};
};
