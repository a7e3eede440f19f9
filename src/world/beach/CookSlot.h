#pragma once

#include "ui/kit/Kit.h"

class ItemSlot;

// One row of the menu: a dish, what it takes, what it pays, and the button that serves it.
class CookSlot final : public Component {
 public:
  explicit CookSlot(int row) : SlotOrder(row) {}

  // The menu must have been drawn.
  void UpdateView();

  const int SlotOrder;
  Signal<> OnProcessServe;
  std::array<ItemSlot*, 6> slots{};

 private:
  void Awake() override;
  View Heading();
  View Ingredients();
  void OnClickSlot();

  Image* icon = nullptr;
  Text* expectedRewardText = nullptr;
  Text* remainedOrderCount = nullptr;
  Text* foodName = nullptr;
  Button* buttonOrder = nullptr;
  Node* soldOutTag = nullptr;
};
