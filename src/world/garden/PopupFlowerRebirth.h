#pragma once

#include "ui/popup/Popup.h"
#include "world/garden/Plant.h"

// Replants a dead plant: for free, or already watered through a rewarded offer.
class PopupFlowerRebirth final : public PopupOf<Popup::Type::RebirthPlant> {
 public:
  static inline int PotIndex = 1;
  // Runs once the plant has changed.
  static inline std::function<void()> onAction;

 private:
  void Build() override;
  void Rebirth() { Replant(Plant::Stage::Unwatered); }
  void RebirthAd();
  void Replant(Plant::Stage stage);

  Button* button = nullptr;
  Button* adButton = nullptr;
};
