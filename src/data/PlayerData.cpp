/*
 * Keeps the saved lists of decorations and album entries in step with unsaved lookup tables, and
 * sums the bonuses of what the player owns. Initialize mends the lists and rebuilds the tables
 * from them; after that, a change must reach a list and its table together, or lookups and saves
 * would disagree. The totals are caches: a purchase shows in them once the matching Update method
 * has run, and Initialize runs none of these.
 */
#include "data/PlayerData.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/util/FindBy.h"
#include "data/spec/Options.h"

// A rolling 24 hours, not a calendar day: jewels taken at 20:00 can be taken again from 20:00 the
// next day. The empty test comes first because the date is read by dereferencing the moment.
bool PlayerData::PaymentData::CanPurchaseDailyJewel() const {
  return dailyJewelPurchasedDateStr.empty() ||
         (GameMain::ServerDateTime() - DailyJewelPurchasedDate()).TotalHours() >= 24;
}

PlayerData::PlayerData(double createdTimeStamp)
    : isValid(true),
      heart(OptionLong("FIRST_USER_HEART")),
      jewel(OptionLong("FIRST_USER_JEWEL")),
      firstLogin(createdTimeStamp),
      lastLogin(createdTimeStamp) {
  GamePlayData& play = gamePlayData;
  play.scratcherCount = OptionInt("DEFAULT_SCRATCHER_COUNT");
  play.foodTableCount = OptionInt("DEFAULT_FOOD_TABLE_COUNT");
  play.cleanerCount = play.refrigeratorCount = play.paperDeskCount = play.flowerBedCount = 1;
}

void PlayerData::Initialize() {
  // This comes first because an index outside the series would make bitset::set throw, and entries
  // erased later would shift the album positions noted below.
  Sanitize();

  DecorationDataDictionary.clear();
  for (const auto& bought : purchasedDecorationDataList) DecorationDataDictionary[bought.id].set(bought.index);
  // Wearing each in turn drops those that were never bought, and lets the last of an id win.
  EquippedDecorationDataDictionary.clear();
  // The list is emptied before the loop, since EquipDecoration adds to that same list. It also
  // checks the bought slots, so those are filled first.
  for (const auto& worn : std::exchange(equippedDecorationDataList, {})) EquipDecoration(worn.id, worn.index);

  CollectedCustomerDictionary.clear();
  for (size_t i = 0; i < collectionDatas.size(); ++i) CollectedCustomerDictionary.emplace(collectionDatas[i].key, i);
  skinData.UpdateSkinStat();
}

// Every bought level counts, worn or not: two levels worth 5 and 8 give 13. The member pointer
// picks the column to add up.
int64_t PlayerData::SumOfDecorations(int SpecEffects::* effect) const {
  int64_t sum = 0;
  for (const auto& bought : purchasedDecorationDataList) sum += bought.Spec().*effect;
  return sum;
}

void PlayerData::UpdateFootPrint() {
  // Worked out afresh from the collected part, so repeated calls do not pile up: 100 collected and
  // a bonus of 30 give 130 each time.
  int64_t bonus = SumOfDecorations(&SpecEffects::foot_increase) + skinData.FootIncrease();
  for (const auto& staff : staffDatas) bonus += staff.Foot();
  footPrint = engine::SaturateAdd(accumulatedFootPrint, bonus);
  GameEventManager::Send(WorldEvent::UPDATE_SPAWNABLES);
  // The signal carries an int, so a larger total is announced capped while footPrint keeps its
  // full value.
  OnUpdateFootPrint.Raise(engine::SaturateCast<int>(static_cast<double>(footPrint)));
}

void PlayerData::UpdateCapacity() {
  capacity_ = SumOfDecorations(&SpecEffects::capacity) + skinData.Capacity();
  capacityClam_ = SumOfDecorations(&SpecEffects::capacity_clam) + skinData.CapacityClam();
}

void PlayerData::UpdateHeartAcquisition() {
  heartAcq_ = SumOfDecorations(&SpecEffects::heart_per_min) + skinData.HeartPerMin();
}

void PlayerData::UpdateHeartIncrease() {
  heartIncrease_ = SumOfDecorations(&SpecEffects::heart_increase) + skinData.HeartIncrease();
}

void PlayerData::UpdateTotals() {
  UpdateFootPrint();
  UpdateCapacity();
  UpdateHeartAcquisition();
  UpdateHeartIncrease();
}

bool PlayerData::IsPurchased(std::string_view id, int index) const {
  const auto slots = DecorationDataDictionary.find(id);
  // The range test guards the bitset, whose operator[] does not check its index.
  return slots != DecorationDataDictionary.end() && index >= 0 && index < DecorationSpecData::SERIES &&
         slots->second[index];
}

const DecorationData* PlayerData::GetEquippedDecorationData(std::string_view id) const {
  const auto worn = EquippedDecorationDataDictionary.find(id);
  return worn == EquippedDecorationDataDictionary.end() ? nullptr : &worn->second;
}

bool PlayerData::AddDecorationData(const DecorationData& data) {
  if (!data.IsValid() || IsPurchased(data.id, data.index)) return false;
  purchasedDecorationDataList.push_back(data);
  DecorationDataDictionary[data.id].set(data.index);
  return EquipDecoration(data.id, data.index);
}

bool PlayerData::EquipDecoration(std::string_view id, int index) {
  if (!IsPurchased(id, index)) return false;
  // Copied before the erase, as id may view a string inside the list being changed.
  const DecorationData level{std::string(id), index};
  std::erase_if(equippedDecorationDataList, [&](const auto& worn) { return worn.id == level.id; });
  equippedDecorationDataList.push_back(level);
  EquippedDecorationDataDictionary[level.id] = level;
  return true;
}

void PlayerData::AddToolData(const ToolData& tool) {
  toolDatas.push_back(tool);
  GameEventManager::Send(WorldEvent::UPDATE_SPAWNABLES);
}

ToolData* PlayerData::GetToolData(int id) { return FindBy(toolDatas, &ToolData::id, id); }
StaffData* PlayerData::GetStaffData(int id) { return FindBy(staffDatas, &StaffData::id, id); }

bool PlayerData::AddCollection(std::string_view id) {
  // The size before the push is the position the new entry gets. Removing or reordering entries
  // without rebuilding the table would make it point at the wrong ones.
  if (!CollectedCustomerDictionary.emplace(id, collectionDatas.size()).second) return false;
  collectionDatas.push_back({.key = std::string(id)});
  OnUpdateAddCollection.Raise(static_cast<int>(collectionDatas.size()));
  return true;
}

bool PlayerData::HasClaim(std::string_view id) const {
  return std::ranges::find(claims, id, &Claim::id) != claims.end();
}

bool PlayerData::IsCollectionRewarded(std::string_view id) const {
  const auto entry = CollectedCustomerDictionary.find(id);
  return entry != CollectedCustomerDictionary.end() && collectionDatas[entry->second].rewarded;
}

void PlayerData::SetCollectionRewarded(std::string_view id) {
  const auto entry = CollectedCustomerDictionary.find(id);
  if (entry != CollectedCustomerDictionary.end()) collectionDatas[entry->second].rewarded = true;
}
