#pragma once

#include "ui/popup/Popup.h"

// Feeds a hungry rat for hearts. The tapped rat fills in the static members before it opens the window.
class PopupEmployee final : public PopupOf<Popup::Type::Employee> {
 public:
  void Open() override;

  // From 1.
  static inline int ClickedEmployeeIndex = 0;
  static inline int64_t CostForFeed = 0;
  static inline Sprite EmployeeSprite;

 private:
  void Build() override;
  void OnClickFeed();

  Image* icon = nullptr;
  Text* content = nullptr;
  Text* cost = nullptr;
  Button* button = nullptr;
};
