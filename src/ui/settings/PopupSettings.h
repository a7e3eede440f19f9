#pragma once

#include "ui/popup/Popup.h"

class Overlay;

// The volumes, the switch for notices and the player's uid, and the ways to a coupon, to support, to the privacy
// policy and, for a guest, to an account.
class PopupSettings final : public PopupOf<Popup::Type::Settings> {
 public:
  void Open() override;
  void Close() override;

 private:
  void Build() override;
  View BuildSound();
  View BuildPush();
  void UpdateView();
  void OnClickGoogleLogin();
  void OnClickCoupon();
  void OnClickPush();

  Text *uid = nullptr, *pushOffText = nullptr;
  Slider *bgmVolume = nullptr, *sfxVolume = nullptr;
  Button *googleLoginButton = nullptr, *pushButton = nullptr;
  Overlay *popupRedeem = nullptr, *popupQuit = nullptr;
};
