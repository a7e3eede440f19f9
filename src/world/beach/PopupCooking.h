#pragma once

#include "ui/popup/Popup.h"
#include "world/beach/Menu.h"

class CookSlot;

// The restaurant's window: the three dishes of the menu, the time to the next menu, and a rewarded offer of one now.
class PopupCooking final : public PopupOf<Popup::Type::Cooking> {
 public:
  void Open() override;

  std::array<CookSlot*, Menu::kRowCount> cookSlots{};

 private:
  void Build() override;
  void UpdateView();
  Routine UpdatePopup();
  void OnClickReset();
  void ResetMenes();

  Text* remainedTimes = nullptr;
  Button* resetButton = nullptr;
};
