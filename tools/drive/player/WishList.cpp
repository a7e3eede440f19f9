/*
 * Works out what to buy next. ListWishes gathers the toys, dogs, decorations and places whose
 * conditions are met, whatever they cost, and raises the appeal of the guide's card. NextPurchase
 * ranks them by price over appeal and only then looks at the balance, so that a wish still too
 * dear holds back the others in its currency.
 */
#include "drive/player/WishList.h"

#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "progression/guide/Guide.h"
#include "shop/catalogue/LineItem.h"

namespace {

using Wishes = std::vector<Wish>;
using Kind = Wish::Kind;

// Appeals divide the price for ranking only: a new toy at 300 ranks as 150 but still costs 300.
constexpr int kNewToyAppeal = 2;
constexpr int kPlaceAppeal = 3;
constexpr int kGuideAppeal = 3;
constexpr int kCompanionDog = 1;
constexpr int kFirstBeachType = 23;

bool HasFeet(int64_t needed) { return Player().FootPrint() >= needed; }

// A toy not yet owned needs footprints; an owned one needs enough experience for its next level,
// and keeps the plain appeal of 1.
void AddToy(Wishes& wishes, const LineItem& card) {
  const ToolData* toy = Player().GetTool(card.ToolSpec().id);
  if (!toy && HasFeet(card.ToolSpec().need_foot)) {
    wishes.push_back({Kind::Toy, card.Key(), card.Price().amount, CurrencyType::Heart, kNewToyAppeal});
  } else if (toy && !toy->IsMaxLevel() && toy->exp >= toy->NeedExp()) {
    wishes.push_back({Kind::Toy, card.Key(), toy->NeedHeart()});
  }
}

void AddDog(Wishes& wishes, const LineItem& card) {
  if (card.StaffSpec().id == kCompanionDog) return;
  const StaffData* dog = Player().GetStaff(card.StaffSpec().id);
  if (!dog && card.IsForSale() && HasFeet(card.StaffSpec().need_foot)) {
    wishes.push_back({Kind::Dog, card.Key(), card.Price().amount});
  } else if (dog && !dog->IsMaxLevel() && dog->RemainedTimeForLevelup() < engine::TimeSpan()) {
    wishes.push_back({Kind::Dog, card.Key(), dog->LevelUpCost()});
  }
}

bool HasRoomFor(const LineItem& card) {
  const std::string& id = card.Id();
  // Decoration 22_3 needs 19_3 to be bought first.
  if (id.starts_with("22_")) return Player().IsPurchased("19_" + id.substr(3));
  if (id == "21") return Player().IsPurchased("20");
  return card.DecoSpec().type < kFirstBeachType || Player().BeachUnlocked();
}

// Level by level, since the last one bought is the one in use.
void AddDecoration(Wishes& wishes, const LineItem& card) {
  if (card.DecoSpec().event_type != 0 || card.IsOwned() || !HasFeet(card.DecoSpec().need_foot)) return;
  // Level 3 needs level 2 to be owned, while the first level needs its place or the piece it goes
  // with.
  if (card.Index() > 1 ? !Player().IsPurchased(card.Id(), card.Index() - 1) : !HasRoomFor(card)) return;
  wishes.push_back({Kind::Decoration, card.Key(), card.Price().amount, card.Price().currency});
}

void AddPlace(Wishes& wishes, const char* key, const char* footOption, const char* heartOption) {
  if (!HasFeet(OptionLong(footOption))) return;
  wishes.push_back({Kind::Place, key, OptionLong(heartOption), CurrencyType::Heart, kPlaceAppeal});
}

// The card that the guide's last page opens, or empty.
std::string GuideCard() {
  const std::string guide = Guide::DialogueKey();
  for (const DialogueSpecData& page : SpecDataManager::GetDialogueSpecDatas()) {
    // Pages of other guides and completed ones are skipped, and so are pages whose event is none
    // of these three.
    if (page.key != guide || Guide::IsCurrentGuideCompleted(page)) continue;
    if (page.dialogue_event == "OPEN_DECORATION_DETAIL") return page.dialogue_event_param;
    if (page.dialogue_event == "OPEN_TOOL_DETAIL") return "tool_" + page.dialogue_event_param;
    if (page.dialogue_event == "OPEN_STAFF_DETAIL") return "staff_" + page.dialogue_event_param;
  }
  return {};
}

Wishes ListWishes() {
  Wishes wishes;
  for (const auto& [key, card] : LineItem::lineItmes) {
    if (!card) continue;
    if (card->ItemType() == LineItem::eItemType::Tools) AddToy(wishes, *card);
    if (card->ItemType() == LineItem::eItemType::Staffs) AddDog(wishes, *card);
    if (card->ItemType() == LineItem::eItemType::Decorations) AddDecoration(wishes, *card);
  }
  if (!Player().GardenUnlocked()) AddPlace(wishes, "garden", "GARDEN_UNLOCK_FOOT", "GARDEN_UNLOCK_HEART");
  if (!Player().BeachUnlocked()) AddPlace(wishes, "beach", "BEACH_UNLOCK_FOOT", "BEACH_UNLOCK_HEART");
  // Changes nothing if the guide's card is not among the wishes. The appeal is replaced and not
  // multiplied, so a new toy goes from 2 to 3.
  if (const auto task = std::ranges::find(wishes, GuideCard(), &Wish::key); task != wishes.end()) {
    task->appeal = kGuideAppeal;
  }
  return wishes;
}

}  // namespace

std::optional<Wish> NextPurchase() {
  Wishes wishes = ListWishes();
  // The key settles ties, so that the choice does not waver between turns.
  std::ranges::sort(wishes, {}, [](const Wish& wish) { return std::pair(wish.price / wish.appeal, wish.key); });
  for (const CurrencyType currency : {CurrencyType::Heart, CurrencyType::Clam}) {
    const auto first = std::ranges::find(wishes, currency, &Wish::currency);
    // Only the first in each currency is considered. With 100 hearts, a new toy at 180 ranks as
    // 90, ahead of a decoration at 95, so no hearts are spent yet; clams are still tried.
    if (first != wishes.end() && first->price <= Player().Balance(currency)) return *first;
  }
  return std::nullopt;
}
