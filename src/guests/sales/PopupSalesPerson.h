#pragma once

#include "ui/popup/Popup.h"

// The pedlar's offer: a case of hearts. Taking it or sending him away ends his visit; closing the window does not.
class PopupSalesPerson final : public PopupOf<Popup::Type::SalesPerson> {
 public:
  void Open() override;

 private:
  void Build() override;
  void OnClickFreeReward();
  void OnClickKick();

  Image* icon = nullptr;
  Text* amountReward = nullptr;
};
