#pragma once

#include "core/Prelude.h"

// One offer of the shop: a pack of hearts or clams that grows with the paw prints, skip tickets, or the day's free
// jewels. Its node is named after its key.
class ShopItem final : public Component {
 public:
  enum class Goods { Hearts, Clams, Tickets, DailyJewels };

  struct Offer {
    std::string_view key;
    Goods goods;
    // In jewels.
    int cost = 0;
    // What a pack gives beyond its price, in jewels' worth.
    int bonus = 0;
  };

  // The offers of one kind: upright cards for the packs, a wide row for the others.
  static Views OffersOf(Goods goods);
  explicit ShopItem(const Offer& offer) : offer(offer) {}

  void UpdateItem();

 private:
  void Awake() override;
  void BuildCard();
  void BuildRow();
  View Picture();
  View PurchaseButton();
  void UpdateDailyOffer();

  int64_t Amount() const;
  std::string GoodsText() const;
  void OnClickPurchaseItem();
  bool ProcessPurchase() const;
  void ProcessReward();

  const Offer& offer;
  // What the row shows, and so what a purchase gives.
  int64_t amount = 0;
  Image* targetImage = nullptr;
  Button* buttonPurchase = nullptr;
  Text* itemDesc = nullptr;
  Text* playerInfo = nullptr;
};
