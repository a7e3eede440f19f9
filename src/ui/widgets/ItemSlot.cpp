/*
 * Draws an item card from its public fields, which have no effect until UpdateView reads them.
 * Awake builds the parts for both uses, and isDisplaySlot then decides between price with trend
 * and amount held.
 */
#include "ui/widgets/ItemSlot.h"

#include "core/ResourceManager.h"
#include "data/PlayerDataManager.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kPictureEdge = 72;
constexpr Text::Style kCaption = theme::OneLine(theme::Sized(theme::kSmall, 17));

}  // namespace

void ItemSlot::Awake() {
  View(node())
      .Background("ui_round")
      .Spacing(4)
      .Padding(8)
      .Column({
          kit::Picture({}, kPictureEdge).As(FIELD(icon)),
          kit::Label({}, kCaption).As(FIELD(itemName)),
          kit::Tag({
                       kit::Picture("icon_heart", 22).As(FIELD(priceIcon)).Hidden(),
                       kit::Label({}, theme::OneLine(theme::kSmall)).As(FIELD(amount)),
                   })
              .Height(32)
              .Padding({8, 0}),
          kit::Row({kit::Picture().As(FIELD(arrowIcon)), kit::Label({}, kCaption).As(FIELD(priceDiff))})
              .Spacing(5)
              .As(FIELD(arrowRect))
              .Hidden(),
          kit::Picture("market_sale_tag", 38).At(anchor::kTopLeft, {-4, 4}).Rotated(12).As(FIELD(saleTag)).Hidden(),
      });
  itemName->SetActive(named_);
}

void ItemSlot::UpdateView() {
  icon->SetSprite(ResourceManager::GetItemSprite(ID));
  // Leaves the other parts as they were, since the card is hidden.
  if (!icon->sprite()) return SetActive(false);
  amount->SetText(prefix + N0(isDisplaySlot ? price : AmountHeld()));
  priceIcon->SetActive(isDisplaySlot);
  isDisplaySlot ? UpdateDiff() : arrowRect->SetActive(false);
  itemName->SetText(GameItem{.id = ID}.Name());
  saleTag->SetActive(isOnSale);
}

int ItemSlot::AmountHeld() const {
  // Injected data wins; otherwise, without player data the amount is 0.
  if (dataInjection) return Data.amount;
  return PlayerDataManager::Exists() ? Player().ItemInventory().AmountOf(ID) : 0;
}

void ItemSlot::UpdateDiff() {
  const int diff = Diff();
  arrowIcon->SetSprite(diff == 0 ? "ui_trend_flat" : "ui_trend_up");
  // One arrow serves both ways: from 120 to 100 the difference is -20, so it is flipped and takes
  // the bad colour.
  arrowIcon->node().scale.y = diff < 0 ? -1 : 1;
  arrowIcon->color = priceDiff->color = diff > 0 ? theme::kGood : diff < 0 ? theme::kBad : theme::kSoftInk;
  priceDiff->SetText(std::to_string(diff));
  // The flag is shared by all cards and starts true, so the trend stays hidden until it is cleared
  // and the card updated.
  arrowRect->SetActive(!hideDiff);
}

// Leaves isDisplaySlot alone; unless that is set, the card still shows an amount.
void ItemSlot::SetDisplay(int newPrice, bool onSale) {
  price = newPrice;
  isOnSale = onSale;
  UpdateView();
}
