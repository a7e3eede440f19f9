/*
 * Sells crops for hearts at prices kept in Preferences. UpdateView is the one path that brings the
 * window up to date: it runs every second from UpdatePopup, after a plus or minus in a
 * SellItemSlot, and after a sale or a redraw of prices. Item ids start at 1 while cards and price
 * keys start at 0, so the code converts between the two wherever they meet.
 */
#include "guests/market/PopupCowWoman.h"

#include "core/util/Renewal.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "engine/storage/Preferences.h"
#include "guests/GuestPortrait.h"
#include "guests/market/SellItemSlot.h"
#include "services/AdNetworkManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/FramePopIn.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/ItemSlot.h"

namespace {

constexpr Renewal kPrices{"cow_woman_price_update", "COW_RESET_INTERVAL"};

std::string PriceKey(int index) { return fmt::format("item_price_{}", index); }
int Price(int index) { return Preferences::GetInt(PriceKey(index)); }
float LowestPrice(int index) { return Option(fmt::format("ITEM_PRICE_MIN_{}", index + 1)); }
float HighestPrice(int index) { return Option(fmt::format("ITEM_PRICE_MAX_{}", index + 1)); }
// A price below the middle of its range counts as a sale. If the range were 10 to 20, the middle
// would be 15: a price of 14 is on sale, 15 is not.
bool IsOnSale(int index) { return static_cast<float>(Price(index)) < (LowestPrice(index) + HighestPrice(index)) / 2; }

}  // namespace

void PopupCowWoman::Build() {
  Views cards;
  for (int index = 0; index < kItemCount; ++index) cards.push_back(BuildCard(index));

  const View greeting = kit::Column({
      kit::Label("popup_cow_woman_content", theme::Left(theme::kSmall)),
      kit::Row(
          {kit::Picture("icon_clock", 28), kit::Label({}, theme::Left(theme::kNote)).Grow().As(FIELD(remainedTimes))}),
      kit::Row(
          {kit::Picture("market_sale_tag", 28), kit::Label("popup_cow_woman_low", theme::Left(theme::kNote)).Grow()}),
  });
  Window("popup_cow_woman_title", {.width = kit::kWideFrame, .ribbon = kit::Ribbon::Mint})
      .Spacing(10)
      .Column({
          kit::Row({View().Add<GuestPortrait>(7).Size(130, 136), greeting.Spacing(4).Grow()}),
          kit::Picture("market_awning").Height(62),
          kit::Well({kit::Grid(4, cards).Spacing(8)}).Padding(10),
          kit::Row({kit::Label("popup_cow_woman_total"), kit::Picture("icon_heart", 36),
                    kit::Label({}, theme::Sized(theme::kNumber, 32)).As(FIELD(expectedResult))}),
          kit::Row({
              kit::AdvertButton("popup_cow_woman_reset").Named("buttonReset").OnClick(this, &PopupCowWoman::Reset),
              kit::Button("popup_cow_woman_sell").Named("buttonSell").OnClick(this, &PopupCowWoman::Sell),
          }),
      });
}

View PopupCowWoman::BuildCard(int index) {
  const int id = index + 1;
  const View card = kit::Card(
      {View().Add<ItemSlot>().Bind(itemSlots[index]), View().Add<SellItemSlot>(id).Bind(sellItemSlots[index])});
  itemSlots[index]->ID = id;
  itemSlots[index]->isDisplaySlot = true;
  sellItemSlots[index]->OnUpdateCount.Connect(this, &PopupCowWoman::UpdateView);
  return card.Spacing(0).Padding({0, 0, 0, 4}).Named(fmt::format("item{}", id));
}

void PopupCowWoman::Open() {
  Popup::Open();
  PopInOnScreen(*popupRect, 0.25f);
  StartRoutine(UpdatePopup());
}

// Refreshes at once and then every second, so the countdown moves and due prices appear while the
// window stays open.
Routine PopupCowWoman::UpdatePopup() {
  for (;;) {
    UpdateView();
    co_await WaitSeconds(1);
  }
}

void PopupCowWoman::UpdateView() {
  // Comes first, so that the cards and the total below use the same prices.
  UpdatePriceDate();
  for (int index = 0; index < kItemCount; ++index) {
    itemSlots[index]->SetDisplay(Price(index), IsOnSale(index));
    // Has to precede the total, because it cuts each selected count down to what is still held.
    sellItemSlots[index]->UpdateView();
  }
  expectedResult->SetText(N0(GetExpectedReward()));
  remainedTimes->SetText(Localized("popup_cow_woman_remain_time", kPrices.Remaining().Countdown()));
}

void PopupCowWoman::UpdatePriceDate() {
  if (kPrices.RestartIfDue()) DrawPrices();
}

void PopupCowWoman::DrawPrices() {
  for (int index = 0; index < kItemCount; ++index) {
    // Read before the next line overwrites the stored price, so the slot keeps the old one.
    itemSlots[index]->priceBefore = Price(index);
    Preferences::SetInt(PriceKey(index), SaturateCast<int>(Random::Range(LowestPrice(index), HighestPrice(index))));
  }
  // Static, so this one assignment holds for all slots.
  ItemSlot::hideDiff = false;
}

int64_t PopupCowWoman::GetExpectedReward() const {
  int64_t hearts = 0;
  // The count is widened before the multiplication, which keeps a large count times a price from
  // overflowing int. The slot with ID 3 takes Price(2).
  for (const SellItemSlot* slot : sellItemSlots) hearts += int64_t{slot->CurrentCount()} * Price(slot->ID - 1);
  return hearts;
}

void PopupCowWoman::Sell() {
  // Taken before the loop, which resets the counts it is computed from. The later UpdateView may
  // draw new prices, but the payment keeps to this figure.
  const int64_t hearts = GetExpectedReward();
  if (hearts == 0) return GameUIManager::ShowAlert(Localized("nothing_to_sell"));
  for (SellItemSlot* slot : sellItemSlots) {
    // The items go before ResetCount, which clears the count and reads the held amount anew from
    // the inventory.
    if (slot->CurrentCount() > 0) Player().RemoveItem(slot->ID, slot->CurrentCount());
    slot->ResetCount();
  }
  Player().AddCurrency(CurrencyType::Heart, hearts);
  UpdateView();
  PopupReward::Show(CurrencyType::Heart, hearts);
}

void PopupCowWoman::Reset() {
  // The prices change only when the offer calls back. DrawPrices leaves the countdown alone, so an
  // early redraw does not postpone the next regular one.
  AdNetworkManager::Offer("cow_woman_reset", [this] {
    DrawPrices();
    UpdateView();
    for (ItemSlot* slot : itemSlots) tween::PopIn(*slot->arrowRect, 0.3f);
  });
}
