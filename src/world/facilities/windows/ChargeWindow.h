#pragma once

#include "world/facilities/windows/FacilityWindow.h"

// The window of a lab facility with one charge. Its button starts the facility's boost: with the charge if that is
// there, and otherwise through an offer, which leaves the recharge as it is.
class ChargeWindow : public FacilityWindow {
 public:
  struct Kind {
    Look look;
    const FacilityTimer& timer;
    Signal<>& onCompleteCharge;
    const char* contentKey;
    const char* buttonKey;
    const char* placement;
    void (*boost)();
  };

 protected:
  explicit ChargeWindow(const Kind& kind) : FacilityWindow(kind.look), kind(kind) {}

 private:
  void Build() override;
  void UpdateView() override;
  void OnClickFever();
  void Boost();

  const Kind& kind;
  Node* adIconRect = nullptr;
  Button* button = nullptr;
};

// Cats walk faster for a while.
class PopupFlowerbed final : public PopupOf<Popup::Type::FlowerBed, ChargeWindow> {
 public:
  PopupFlowerbed();
  static inline Signal<> OnCompleteCharge;
};

// Rats work twice as fast for a while.
class PopupPaperDesk final : public PopupOf<Popup::Type::PaperDesk, ChargeWindow> {
 public:
  PopupPaperDesk();
  static inline Signal<> OnCompleteCharge;
};

// Every dog's rest ends.
class PopupRefrigerator final : public PopupOf<Popup::Type::Refrigerator, ChargeWindow> {
 public:
  PopupRefrigerator();
  static inline Signal<> OnCompleteCharge;
};
