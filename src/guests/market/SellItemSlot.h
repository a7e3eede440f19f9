#pragma once

#include "core/Prelude.h"

// The market's counter for one item: how many the player holds, and how many of them are to be sold.
class SellItemSlot final : public Component {
 public:
  explicit SellItemSlot(int id) : ID(id) {}

  int CurrentCount() const { return count; }
  void ResetCount() { SetCount(0); }
  // Also gives up whatever is selected but no longer held.
  void UpdateView() { SetCount(count); }

  const int ID;
  // After each plus and minus.
  Signal<> OnUpdateCount;

 private:
  void Awake() override;
  View Key(Sprite sprite, int step);
  void SetCount(int wanted);

  int count = 0;
  Text* heldText = nullptr;
  Text* countText = nullptr;
  Image* buttonPlus = nullptr;
  Image* buttonMinus = nullptr;
};
