// A save may come from another version, a damaged disk or a strange server. What passes here, the rest of the game
// can index with and count on from without further checks. A save that the game wrote itself passes unchanged.

#include "data/PlayerData.h"
#include "data/Counting.h"
#include "data/spec/SpecDataManager.h"

namespace {

// Each piece becomes an object in the world.
constexpr int kMostTrash = 1000;
constexpr int kGuestCount = 8;

template <class... T>
void KeepWithin(int low, int high, T&... numbers) {
  ((numbers = std::clamp<T>(numbers, low, high)), ...);
}

template <class... T>
void KeepFromNegative(T&... numbers) {
  ((numbers = std::max<T>(numbers, 0)), ...);
}

// Keeps the first entry of each key.
template <class List, class KeyOf>
void DropRepeats(List& list, KeyOf keyOf) {
  std::set<std::decay_t<std::invoke_result_t<KeyOf, typename List::reference>>> seen;
  List kept;
  for (auto& entry : list) {
    if (seen.insert(std::invoke(keyOf, entry)).second) kept.push_back(std::move(entry));
  }
  list = std::move(kept);
}

// Drops the repeats, and moves the entries whose key has no balance row to the other list.
template <class List, class KeyOf, class FindRow>
void SetAsideUnknown(List& list, List& aside, KeyOf keyOf, FindRow findRow) {
  DropRepeats(list, keyOf);
  const auto unknown = [&](const auto& entry) { return !findRow(std::invoke(keyOf, entry)); };
  std::ranges::copy_if(list, std::back_inserter(aside), unknown);
  std::erase_if(list, unknown);
}

template <class List>
void Append(List& list, const List& more) {
  list.insert(list.end(), more.begin(), more.end());
}

void SanitizePlay(GamePlayData& play) {
  KeepFromNegative(play.cumulativeHeartAcquisition, play.dailyHeartAcquisition);
  KeepWithin(0, kLargestCount, play.playTime, play.cumulativeCustomerVisit, play.numberOfKicks,
             play.cumulativeCleaningAmount, play.cumulativeCatnipCount, play.dailyCatnipCount, play.dailyVisitCount,
             play.dailyCleaningCount, play.dailyPlayTime, play.dailyMinigamePlayCount, play.periodicAttendanceCount,
             play.periodicCustomerVisitCount, play.periodicNumberOfKicks, play.periodicMinigamePlayCount);
  KeepWithin(0, kLargestCount, play.scratcherCount, play.foodTableCount, play.cleanerCount, play.refrigeratorCount,
             play.paperDeskCount, play.flowerBedCount, play.catnipBoostCount, play.corgiCoupon);
  // Plays that were paid for with an advert count on below zero.
  KeepWithin(-kLargestCount, kLargestCount, play.miniGameCount, play.miniGameShuffleCount, play.miniGameCardCount,
             play.miniGameBasketballCount);
  KeepWithin(0, kLargestCount, play.minigameMatchBestScore, play.minigameShuffleBestScore,
             play.minigameBasketballBestScore, play.fishRewardCount, play.accumulatedFirstAttendanceCount,
             play.guideIndex);
  KeepWithin(0, GamePlayData::kPassMaxLevel, play.passLevel, play.passNormalRewardedLevel,
             play.passSpecialRewardedLevel);
  for (int& stage : play.flowerPotWaterSpreadCount) KeepWithin(-1, 1, stage);
}

void SanitizeSkins(SkinData& skins, SkinData& aside) {
  for (const eSkinType type : kSkinTypes) {
    const auto exists = [type](int index) { return SpecDataManager::GetSkinSpec(type, index) != nullptr; };
    SetAsideUnknown(*skins.Owned(type), *aside.Owned(type), std::identity(), exists);
    if (int& worn = *skins.Worn(type); worn != 0 && !exists(worn)) *aside.Worn(type) = std::exchange(worn, 0);
  }
}

}  // namespace

void PlayerData::Sanitize() {
  KeepWithin(0, 1, option.sfx, option.bgm);
  KeepFromNegative(inFront, inFrontClam, heart, jewel, clam, seasonalPoint, passPoint, accumulatedFootPrint);
  KeepWithin(0, kLargestCount, freeAdCoupon);
  KeepWithin(0, kMostTrash, fieldData.trashOnField);
  std::erase_if(fieldData.spawnedGuestList, [](int id) { return id < 1 || id > kGuestCount; });
  DropRepeats(fieldData.spawnedGuestList, std::identity());
  SanitizePlay(gamePlayData);
  SanitizeSkins(skinData, setAside_.skins);

  // A level without a balance row can stay: it counts as a row of zeros.
  std::erase_if(purchasedDecorationDataList, std::not_fn(&DecorationData::IsValid));
  DropRepeats(purchasedDecorationDataList, [](const DecorationData& data) { return std::pair(data.id, data.index); });

  SetAsideUnknown(toolDatas, setAside_.tools, &ToolData::id, SpecDataManager::GetToolSpec);
  for (auto& tool : toolDatas) {
    KeepWithin(0, ToolData::MAX_LEVEL, tool.level);
    KeepWithin(0, kLargestCount, tool.exp);
  }

  SetAsideUnknown(staffDatas, setAside_.staff, &StaffData::id, SpecDataManager::GetStaffSpec);
  for (auto& staff : staffDatas) {
    KeepWithin(0, StaffData::MAX_LEVEL, staff.level);
    KeepWithin(0, kLargestCount, staff.activatedSecond);
  }

  std::erase_if(inventory.gameItems, [](const GameItem& item) { return item.id < 1; });
  DropRepeats(inventory.gameItems, &GameItem::id);
  for (auto& item : inventory.gameItems) KeepWithin(0, kLargestCount, item.amount);

  // A damaged claim keeps its id, so that it is not received again, and pays nothing.
  std::erase_if(claims, [](const Claim& claim) { return claim.id.empty(); });
  DropRepeats(claims, &Claim::id);
  for (Claim& claim : claims) {
    if (!Claim::Pays(claim.currency)) claim = {std::move(claim.id), CurrencyType::Jewel, 0};
    claim.amount = std::clamp<int64_t>(claim.amount, 0, kLargestCount);
  }

  SetAsideUnknown(collectionDatas, setAside_.collection, &CollectionData::key, SpecDataManager::GetCustomerSpecData);
  // The seasonal quests are no rows of the table, so their list is left as it is.
  SetAsideUnknown(questDatas, setAside_.quests, &CompletedQuest::id, SpecDataManager::GetQuestSpec);
}

PlayerData PlayerData::SavedForm() const {
  PlayerData saved = *this;
  SetAside aside = std::exchange(saved.setAside_, {});
  Append(saved.toolDatas, aside.tools);
  Append(saved.staffDatas, aside.staff);
  Append(saved.collectionDatas, aside.collection);
  Append(saved.questDatas, aside.quests);
  for (const eSkinType type : kSkinTypes) {
    Append(*saved.skinData.Owned(type), *aside.skins.Owned(type));
    // A skin that the player has put on since then is the newer choice.
    if (int& worn = *saved.skinData.Worn(type); worn == 0) worn = *aside.skins.Worn(type);
  }
  return saved;
}
