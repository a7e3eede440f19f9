#pragma once

#include "core/Prelude.h"

// One day's present on the first week's board. Its node is named "day_" and the day.
class AttendanceElement final : public Component {
 public:
  // The day, from 1.
  explicit AttendanceElement(int order) : order(order) {}

  // It is the next present, and none has been opened today.
  bool IsRewardable() const;
  void UpdateView();

  Signal<> onProcessReward;

 private:
  void Awake() override;
  void OnClickClaim();
  void ProcessReward();
  int64_t Amount() const;

  int order;
  // The cell's node is the button, and the card inside it pulses.
  Node* card = nullptr;
  Image* rewardImage = nullptr;
  Text* rewardDesc = nullptr;
  Node* rewardedRect = nullptr;
};
