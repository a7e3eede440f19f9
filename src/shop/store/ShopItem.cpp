/*
 * Turns a fixed table of offers into cards and rows, and sells them. OffersOf makes one component
 * per matching entry, and Awake builds its view by kind. UpdateItem works out the amount, stores
 * it and shows it, and the reward later pays out that stored amount for hearts, clams and jewels,
 * so UpdateItem must run before a click can give anything. Jewel offers go through ProcessPurchase
 * to ProcessReward, while the daily jewels go through a rewarded advert.
 */
#include "shop/store/ShopItem.h"

#include "core/GameMain.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "services/AdNetworkManager.h"
#include "services/AppEventManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/NotificationView.h"

namespace {

using enum ShopItem::Goods;

// Each entry is key, goods, price and bonus. The key also names the node, the picture and the
// purchase record, so renaming one touches all three. Items hold a reference to their entry, which
// is why the table has static storage.
constexpr ShopItem::Offer kOffers[]{
    {"heart_1", Hearts, 100},           {"heart_2", Hearts, 250, 18}, {"heart_3", Hearts, 800, 200},
    {"heart_4", Hearts, 1500, 500},     {"clam_1", Clams, 100},       {"clam_2", Clams, 250, 18},
    {"clam_3", Clams, 800, 200},        {"clam_4", Clams, 1500, 500}, {"ad_ticket_5", Tickets, 70},
    {"daily_jewel_50_ad", DailyJewels},
};

// The expected rewards "SHOP" and "CLAM" are what this many jewels buy.
constexpr int kJewelsPerReward = 100;
constexpr int kTicketCount = 5;
// The ticket row appears only above this number: it is hidden at 50 paw prints and shown at 51.
constexpr int kFootPrintsForTickets = 50;
constexpr int kDailyJewelCount = 50;
constexpr std::string_view kDailyPlacement = "daily_jewel";

// The colours follow the order of Goods, so a new kind needs its colour at the same position. Each
// is blended halfway to white.
Color ColorOf(ShopItem::Goods goods) {
  constexpr std::array kColors{theme::kPink, theme::kSky, theme::kLilac, theme::kYellow};
  return Lerp(kColors[static_cast<size_t>(goods)], theme::kWhite, 0.5f);
}

}  // namespace

Views ShopItem::OffersOf(Goods goods) {
  Views views;
  for (const Offer& offer : kOffers) {
    if (offer.goods == goods) views.push_back(View().Named(std::string(offer.key)).Add<ShopItem>(offer));
  }
  return views;
}

void ShopItem::Awake() {
  // Only a row binds playerInfo. On a card it stays null, so code that writes to it must first
  // check for tickets or daily jewels.
  offer.goods == Hearts || offer.goods == Clams ? BuildCard() : BuildRow();
  View(node()).Background("ui_round").Padding(12);
}

void ShopItem::BuildCard() {
  const View picture = Picture();
  if (offer.bonus > 0) {
    const View percent =
        kit::Words(fmt::format("+{}%", 100 * offer.bonus / offer.cost), theme::Sized(theme::kSmall, 17));
    picture.With({kit::Stack({kit::Picture("shop_rosette"), percent}).Rotated(-12).At(anchor::kTopRight, {10, 14})});
  }
  View(node())
      .Column({picture, kit::Label({}, theme::OneLine(theme::Sized(theme::kBody, 22))).As(FIELD(itemDesc)),
               PurchaseButton()})
      .Spacing(8);
}

void ShopItem::BuildRow() {
  const View words = kit::Column({
      kit::Label({}, theme::kHeading).As(FIELD(itemDesc)),
      kit::Label({}, theme::kNote).As(FIELD(playerInfo)),
      PurchaseButton(),
  });
  View(node()).Row({Picture().Width(200), words.Spacing(10).Grow()}).Spacing(16);
}

View ShopItem::Picture() {
  const View goods = kit::Picture(fmt::format("shop_{}", offer.key)).As(FIELD(targetImage));
  return View().Height(164).Background("ui_round", ColorOf(offer.goods)).With({goods.At(anchor::kBottom, {0, 8})});
}

View ShopItem::PurchaseButton() {
  const auto price = [this] {
    const View priceText = kit::Words(N0(offer.cost), theme::kNumber).Named("priceText");
    return kit::Row({kit::Picture("icon_jewel", 34), priceText}).Spacing(8).Justified(Align::Center);
  };
  const View button = offer.goods == DailyJewels
                          ? kit::Button("shop_free", kit::Positive).With({kit::Badge("free_jewel")})
                          : kit::ButtonWith({price()});
  return button.Height(68).As(FIELD(buttonPurchase)).OnClick(this, &ShopItem::OnClickPurchaseItem);
}

// Tickets and daily jewels have fixed amounts. A pack scales the expected reward by price plus
// bonus: with an expected reward of 1000, heart_2 gives 1000 * 268 / 100 = 2680.
int64_t ShopItem::Amount() const {
  if (offer.goods == Tickets) return kTicketCount;
  if (offer.goods == DailyJewels) return kDailyJewelCount;
  const int64_t income = Utils::GetExpectedReward(offer.goods == Hearts ? "SHOP" : "CLAM");
  const int worth = offer.cost + offer.bonus;
  // The income is capped before the multiplication so that the product fits in 64 bits, and a
  // negative income counts as 0. Dividing last keeps the precision that small incomes would
  // otherwise lose.
  return std::clamp<int64_t>(income, 0, INT64_MAX / worth) * worth / kJewelsPerReward;
}

std::string ShopItem::GoodsText() const {
  switch (offer.goods) {
    case Hearts: return PopupReward::AmountText(CurrencyType::Heart, amount);
    case Clams: return PopupReward::AmountText(CurrencyType::Clam, amount);
    case DailyJewels: return PopupReward::AmountText(CurrencyType::Jewel, amount);
    case Tickets: return ToLocalizedString("shop_3");
  }
  return {};
}

void ShopItem::UpdateItem() {
  amount = Amount();
  itemDesc->SetText(GoodsText());
  // The quiet style only signals that the beach is locked; a click still arrives and is answered
  // with an alert by ProcessPurchase.
  if (offer.goods == Clams) kit::SetStyle(*buttonPurchase, Player().BeachUnlocked() ? kit::Primary : kit::Quiet);
  if (offer.goods == DailyJewels) UpdateDailyOffer();
  if (offer.goods == Tickets) {
    SetActive(Player().FootPrint() > kFootPrintsForTickets);
    playerInfo->SetText(Localized("popup_skip_ad_count", Player().GetFreeAd()));
  }
}

void ShopItem::UpdateDailyOffer() {
  const PlayerData::PaymentData& payment = Player().GetPaymentData();
  const bool available = payment.CanPurchaseDailyJewel();
  kit::SetStyle(*buttonPurchase, available ? kit::Positive : kit::Quiet);
  kit::SetLabel(*buttonPurchase, ToLocalizedString(available ? "shop_free" : "shop_free_taken"));
  available ? NotificationView::Show("free_jewel") : NotificationView::Hide("free_jewel");
  if (available) return playerInfo->SetText(ToLocalizedString("shop_free_jewel_ready"));

  // The wait ends one day after the last claim, by the server clock. Above one hour the rest is
  // shown in rounded hours, so 1.4 hours reads as 1; from one hour down it is shown in minutes, so
  // half an hour reads as 30.
  const TimeSpan left = payment.DailyJewelPurchasedDate().AddDays(1) - GameMain::ServerDateTime();
  playerInfo->SetText(left.TotalHours() > 1
                          ? Localized("shop_free_jewel_remained_time_1", N0(std::llround(left.TotalHours())))
                          : Localized("shop_free_jewel_remained_time_2", N0(std::llround(left.TotalMinutes()))));
}

void ShopItem::OnClickPurchaseItem() {
  if (offer.goods != DailyJewels) {
    if (ProcessPurchase()) ProcessReward();
  } else if (Player().GetPaymentData().CanPurchaseDailyJewel()) {
    AppEventManager::ShowRewardAd(kDailyPlacement);
    // The reward waits for the advert's callback and is given only if the advert reports success.
    AdNetworkManager::ShowRewardAd(kDailyPlacement, [this](bool rewarded) {
      if (rewarded) ProcessReward();
    });
  }
  // Runs after a refused purchase too, and for an advert it does not wait for the callback.
  UpdateItem();
}

bool ShopItem::ProcessPurchase() const {
  // Checked before the payment, so a locked beach costs no jewels.
  if (offer.goods == Clams && !Player().BeachUnlocked()) {
    GameUIManager::ShowAlert(ToLocalizedString("ui_need_unlock_beach"));
    return false;
  }
  // The jewels leave first and the result decides whether ProcessReward runs, so a player who is
  // short of them gets nothing.
  return Player().TrySubCurrency(CurrencyType::Jewel, offer.cost, fmt::format("shop_{}", offer.key));
}

void ShopItem::ProcessReward() {
  switch (offer.goods) {
    case Hearts: Player().AddCurrency(CurrencyType::Heart, amount, {}, false); break;
    case Clams: Player().AddCurrency(CurrencyType::Clam, amount, {}, false); break;
    case Tickets: Player().AddFreeAd(kTicketCount); break;
    case DailyJewels:
      // Noted first, because the gain saves to the server at once.
      Player().GetPaymentData().dailyJewelPurchasedDateStr = GameMain::ServerDateTime();
      Player().AddCurrency(CurrencyType::Jewel, amount, offer.key);
      break;
  }
  // Built from the same stored amount as the payout, so the popup and the gain agree.
  PopupReward::Show(targetImage->sprite(), GoodsText());
}
