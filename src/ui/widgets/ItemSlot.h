#pragma once

#include "core/Prelude.h"
#include "data/records/Inventory.h"

// The card of one item: its picture, its name, and the amount held or, in the market, its price and how that has
// moved. Set the fields, then call UpdateView.
//
//   View().Add<ItemSlot>().As(FIELD(slot));
class ItemSlot final : public Component {
 public:
  explicit ItemSlot(bool named = true) : named_(named) {}

  // A card without a valid item hides itself; whoever gives it one shows it again.
  void UpdateView();
  void UpdateDiff();
  void SetDisplay(int newPrice, bool onSale);
  int Diff() const { return priceBefore == 0 ? 0 : price - priceBefore; }
  Text& Amount() const { return *amount; }

  // From 1.
  int ID = 0;
  // Written before the amount.
  std::string prefix;
  // Shows Data instead of what the player holds.
  bool dataInjection = false;
  GameItem Data;

  // Shows a price instead of an amount.
  bool isDisplaySlot = false;
  bool isOnSale = false;
  int price = 0;
  // 0 when there was none.
  int priceBefore = 0;
  static inline bool hideDiff = true;

  Image* icon = nullptr;
  Text* itemName = nullptr;
  Node* saleTag = nullptr;
  Node* arrowRect = nullptr;
  Image* arrowIcon = nullptr;
  Text* priceDiff = nullptr;

 private:
  void Awake() override;
  int AmountHeld() const;

  Text* amount = nullptr;
  Node* priceIcon = nullptr;
  bool named_;
};
