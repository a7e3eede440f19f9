#pragma once

#include "ui/popup/Overlay.h"

// Redeems a coupon code for jewels. It lies over the settings, and closes as soon as the code is sent.
class PopupRedeem final : public Overlay {
 public:
  void Open() override;

 private:
  void Awake() override;
  void OnClickConfirm();

  InputField* inputField = nullptr;
};
