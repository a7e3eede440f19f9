#pragma once

#include "ui/popup/Popup.h"

class ItemSlot;

// The Backpack: how many of each crop and seafood the player holds, and where they come from.
class PopupBackpack final : public PopupOf<Popup::Type::Backpack> {
 public:
  void Open() override;
  void UpdateView();

 private:
  void Build() override;
  View Pocket(std::string_view titleKey, int firstItem, int lastItem, View help);
  void OnClickAboutAgricurture() { Explain("backpack_tutorial_1"); }
  void OnClickAboutSeafood() { Explain("backpack_tutorial_2"); }
  void Explain(std::string dialogue);

  std::vector<ItemSlot*> itemSlots;
};
