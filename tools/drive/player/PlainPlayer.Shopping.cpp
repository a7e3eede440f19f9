/*
 * Spends what the player has saved. Shop takes a wish from NextPurchase and hands it to Buy, which
 * swipes to a place and unlocks it, or goes through OpenCard to the detail window's button. Jewels
 * have a habit of their own and do not pass through the wish list.
 */
#include "drive/player/PlainPlayer.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "drive/Driver.h"
#include "drive/player/WishList.h"

namespace {

constexpr double kShoppingSeconds = 15;
constexpr double kJewelSeconds = 600;

// By the first type of decoration under each of the Catalogue's places.
int PlaceTabOf(int type) { return type >= 23 ? 3 : type >= 19 ? 2 : type >= 13 ? 1 : 0; }

// The first match in the table's order, which need not be the cheapest. The pointer is into the
// table.
const SkinSpecData* AffordableCostume() {
  for (const SkinSpecData& costume : SpecDataManager::GetSkinSpecDatas()) {
    const bool onSale = costume.event_type == 0 && !Player().isSkinExist(costume.Key());
    if (onSale && Player().FootPrint() >= costume.need_foot && Player().Jewel() >= costume.need_jewel) return &costume;
  }
  return nullptr;
}

}  // namespace

bool PlainPlayer::Shop() {
  if (!Every(kShoppingSeconds, "shopping")) return false;
  const std::optional<Wish> wish = NextPurchase();
  if (!wish) return false;
  // One purchase may well be followed by another.
  if (Buy(*wish)) habitDue_.erase("shopping");
  // True even if the purchase failed, in which case the next try waits out the 15 seconds.
  return true;
}

bool PlainPlayer::Buy(const Wish& wish) {
  if (wish.kind != Wish::Kind::Place) {
    return OpenCard(wish) && hands_.TapAny({"PopupItemDetail/buttonBuy", "PopupItemDetail/buttonLevelUp"});
  }
  const Room place = wish.key == "garden" ? Room::Garden : Room::Beach;
  // From the lab to the garden takes two swipes, since the first ends in the hall.
  for (int swipe = 0; swipe < 2 && Hands::RoomInView() != place; ++swipe) hands_.SwipeTowards(place);
  return hands_.Tap(wish.key + "/buttonUnlock");
}

// Not for places, which have no tab here.
bool PlainPlayer::OpenCard(const Wish& wish) {
  if (!hands_.Tap("buttonOrder")) return false;
  // The kinds are in the order of the tabs.
  hands_.Tap(fmt::format("PopupOrder/tabs/tab{}", static_cast<int>(wish.kind)));
  const std::string card = "PopupOrder/" + wish.key;
  if (wish.kind == Wish::Kind::Decoration) {
    hands_.Tap(fmt::format("decorationTabRoot/tab{}", PlaceTabOf(DecorationData::GetDecoType(wish.key))));
    // A card that does not show is taken to lie in a folded group, which is opened first.
    if (!Driver::Shown(card)) hands_.Tap(fmt::format("group_{}/buttonFold", DecorationData::GetDecoId(wish.key)));
  }
  if (!hands_.Tap(card)) return false;
  hands_.Look();
  return true;
}

// Takes the day's free jewels, and spends jewels on costumes only.
bool PlainPlayer::SpendJewels() {
  if (!Every(kJewelSeconds, "jewels")) return false;
  const bool gift = Player().GetPaymentData().CanPurchaseDailyJewel();
  const SkinSpecData* costume = AffordableCostume();
  if (!(gift || costume) || !hands_.Tap("buttonShop")) return false;
  hands_.Look();
  hands_.Tap(gift ? "PopupShop/tab1" : "PopupShop/tab2");
  // The gift goes first, and a costume then waits for a later turn. Without a gift, the check
  // above has made sure that costume is not null.
  hands_.Tap(gift ? "daily_jewel_50_ad/buttonPurchase" : fmt::format("skin_{}/buttonBuy", costume->Key()));
  return true;
}
