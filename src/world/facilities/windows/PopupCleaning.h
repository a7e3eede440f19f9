#pragma once

#include "world/facilities/windows/FacilityWindow.h"

// The cleaner's window. Its one button clears away all trash and collects every pickup, as often as the player likes.
class PopupCleaning final : public PopupOf<Popup::Type::Cleaning, FacilityWindow> {
 public:
  PopupCleaning();

 private:
  void Build() override;
  void OnClickCleanAll();
  void ExecuteCleaning();

  Button* button = nullptr;
};
