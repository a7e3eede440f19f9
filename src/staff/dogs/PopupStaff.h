#pragma once

#include "ui/popup/Popup.h"

// Tells the player that a newly hired dog will have a present at a later visit.
class PopupStaff final : public PopupOf<Popup::Type::Staff> {
 public:
  void Init(int staffIndex);

 private:
  void Build() override;

  Image* icon = nullptr;
  Text* content = nullptr;
};
