// A save may come from another version, a damaged disk or a strange server. What passes here, the rest of the game
// can index with and count on from without further checks. A save that the game wrote itself passes unchanged.

#include "data/PlayerData.h"
#include "data/spec/SpecDataManager.h"

namespace {

// Far above anything that play reaches, and far enough below the end of an int to go on counting.
constexpr int kLargestCount = 1'000'000'000;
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

// Keeps the first entry of each key, if it is a known one.
template <class List, class KeyOf, class IsKnown>
void KeepKnownOnce(List& list, KeyOf keyOf, IsKnown isKnown) {
  std::set<std::decay_t<std::invoke_result_t<KeyOf, typename List::reference>>> seen;
  List kept;
  for (auto& entry : list) {
    if (std::invoke(isKnown, entry) && seen.insert(std::invoke(keyOf, entry)).second) kept.push_back(std::move(entry));
  }
  list = std::move(kept);
}

void SanitizePlay(GamePlayData& play) {
  KeepFromNegative(play.cumulativeHeartAcquisition, play.dailyHeartAcquisition);
  KeepWithin(0, kLargestCount, play.playTime, play.cumulativeCustomerVisit, play.numberOfKicks,
             play.cumulativeCleaningAmount, play.cumulativeCatnipCount, play.dailyCatnipCount, play.dailyVisitCount,
             play.dailyCleaningCount, play.dailyPlayTime, play.dailyMinigamePlayCount, play.periodicAttendanceCount,
             play.periodicCustomerVisitCount, play.periodicNumberOfKicks, play.periodicMinigamePlayCount);
  KeepWithin(0, kLargestCount, play.scratcherCount, play.foodTableCount, play.cleanerCount, play.refrigeratorCount,
             play.paperDeskCount, play.flowerBedCount, play.catnipBoostCount, play.miniGameCount,
             play.miniGameShuffleCount, play.miniGameCardCount, play.miniGameBasketballCount, play.corgiCoupon);
  KeepWithin(0, kLargestCount, play.minigameMatchBestScore, play.minigameShuffleBestScore,
             play.minigameBasketballBestScore, play.fishRewardCount, play.accumulatedFirstAttendanceCount,
             play.guideIndex);
  KeepWithin(0, GamePlayData::kPassMaxLevel, play.passLevel, play.passNormalRewardedLevel,
             play.passSpecialRewardedLevel);
  for (int& stage : play.flowerPotWaterSpreadCount) KeepWithin(-1, 1, stage);
}

void SanitizeSkins(SkinData& skins) {
  for (const eSkinType type : kSkinTypes) {
    const auto exists = [type](int index) { return SpecDataManager::GetSkinSpec(type, index) != nullptr; };
    KeepKnownOnce(*skins.Owned(type), std::identity(), exists);
    if (int& worn = *skins.Worn(type); !exists(worn)) worn = 0;
  }
}

}  // namespace

void PlayerData::Sanitize() {
  KeepWithin(0, 1, option.sfx, option.bgm);
  KeepFromNegative(inFront, inFrontClam, heart, jewel, clam, seasonalPoint, passPoint, accumulatedFootPrint);
  KeepWithin(0, kLargestCount, freeAdCoupon);
  KeepWithin(0, kMostTrash, fieldData.trashOnField);
  KeepKnownOnce(fieldData.spawnedGuestList, std::identity(), [](int id) { return id >= 1 && id <= kGuestCount; });
  SanitizePlay(gamePlayData);
  SanitizeSkins(skinData);

  const auto level = [](const DecorationData& data) { return std::pair(data.id, data.index); };
  KeepKnownOnce(purchasedDecorationDataList, level, &DecorationData::IsValid);

  KeepKnownOnce(toolDatas, &ToolData::id, [](const auto& tool) { return SpecDataManager::GetToolSpec(tool.id); });
  for (auto& tool : toolDatas) {
    KeepWithin(0, ToolData::MAX_LEVEL, tool.level);
    KeepWithin(0, kLargestCount, tool.exp);
  }

  KeepKnownOnce(staffDatas, &StaffData::id, [](const auto& staff) { return SpecDataManager::GetStaffSpec(staff.id); });
  for (auto& staff : staffDatas) {
    KeepWithin(0, StaffData::MAX_LEVEL, staff.level);
    KeepWithin(0, kLargestCount, staff.activatedSecond);
  }

  KeepKnownOnce(inventory.gameItems, &GameItem::id, [](const auto& item) { return item.id >= 1; });
  for (auto& item : inventory.gameItems) KeepWithin(0, kLargestCount, item.amount);

  KeepKnownOnce(collectionDatas, &CollectionData::key,
                [](const auto& entry) { return SpecDataManager::GetCustomerSpecData(entry.key); });
  // The seasonal quests are no rows of the table, so their list is left as it is.
  KeepKnownOnce(questDatas, &CompletedQuest::id,
                [](const auto& quest) { return SpecDataManager::GetQuestSpec(quest.id); });
}
