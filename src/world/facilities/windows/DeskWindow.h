#pragma once

#include "world/facilities/windows/FacilityWindow.h"

struct DeskPile;

// The window of a desk. It shows the pile as it was at the opening, and pays it out as it is at the tap: once, or
// twice over through an offer.
class DeskWindow : public FacilityWindow {
 public:
  struct Kind {
    Look look;
    const DeskPile& pile;
    const char* contentKey;
    const char* placement;
    void (*showReward)(int64_t amount);
  };

 protected:
  explicit DeskWindow(const Kind& kind) : FacilityWindow(kind.look), kind(kind) {}

 private:
  void Build() override;
  void UpdateView() override;
  void OnClickGetReward() { Collect(1); }
  void OnClickGetDoubleReward();
  void Collect(int multiple);

  const Kind& kind;
  Text* rewardAmount = nullptr;
  Text* maxAmount = nullptr;
  Gauge* gauge = nullptr;
  Node* groupEnabled = nullptr;
  Node* groupDisabled = nullptr;
};

class PopupFrontDesk final : public PopupOf<Popup::Type::FrontDesk, DeskWindow> {
 public:
  PopupFrontDesk();
};

class PopupBeachDesk final : public PopupOf<Popup::Type::BeachDesk, DeskWindow> {
 public:
  PopupBeachDesk();
};
