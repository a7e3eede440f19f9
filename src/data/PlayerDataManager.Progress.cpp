/*
 * Reads and updates the player's progress inside playerData: finished quests, attendance, guests
 * on the field and timers. The timers are stored as end moments and measured through
 * GameMain::TimeUntil, so nothing here has to tick. The play log takes another path, straight to
 * Preferences, so replacing playerData leaves it as it was.
 */
#include "data/PlayerDataManager.h"
#include "core/GameMain.h"
#include "data/Counting.h"
#include "data/spec/SpecDataManager.h"
#include "engine/base/Clock.h"
#include "engine/storage/Preferences.h"

using engine::TimeSpan;

bool PlayerDataManager::IsCompletedQuest(int id) const {
  return std::ranges::count(playerData.questDatas, id, &CompletedQuest::id) > 0;
}

bool PlayerDataManager::IsCompletedPeriodicQuest(int id) const {
  // Periodic quests have a list of their own, so ResetDailyQuest leaves them alone and
  // ResetCompletedPeriodicQuest can clear it whole.
  return std::ranges::count(playerData.periodicQuestDatas, id, &CompletedQuest::id) > 0;
}

void PlayerDataManager::ResetDailyQuest() {
  for (const QuestSpecData& row : SpecDataManager::GetQuestSpecDatas()) {
    if (row.category != QuestSpecData::kDailyCategory) continue;
    // Takes out every entry with this id, duplicates too. A completed id that has no daily row in
    // the spec stays.
    std::erase_if(playerData.questDatas, [&](const CompletedQuest& quest) { return quest.id == row.id; });
  }
  playerData.gamePlayData.ResetDailyValue();
}

void PlayerDataManager::AddFirstAttendanceCount() {
  CountOn(playerData.gamePlayData.accumulatedFirstAttendanceCount);
  playerData.gamePlayData.lastFirstAttendanceDateTimeStr = GameMain::ServerDateTime();
}

void PlayerDataManager::AddSpawnedGuest(int id) {
  auto& guests = playerData.fieldData.spawnedGuestList;
  // Keeps each id in the list once: adding 7 to {3, 7} changes nothing.
  if (std::ranges::count(guests, id) == 0) guests.push_back(id);
}

void PlayerDataManager::RemoveSpawnedGuest(int id) { std::erase(playerData.fieldData.spawnedGuestList, id); }

TimeSpan PlayerDataManager::GetRemainedTimeForScratcher() const {
  return GameMain::TimeUntil(playerData.gamePlayData.scratcherCleaningTimeStr);
}

TimeSpan PlayerDataManager::GetRemainedTimeForFoodTable() const {
  return GameMain::TimeUntil(playerData.gamePlayData.foodTableRefillTimeStr);
}

TimeSpan PlayerDataManager::GetRemainedTimeForCleaner() const {
  return GameMain::TimeUntil(playerData.gamePlayData.cleanerChargeTimeStr);
}

TimeSpan PlayerDataManager::GetRemainedTimeForPaperDesk() const {
  return GameMain::TimeUntil(playerData.gamePlayData.paperDeskChargeTimeStr);
}

TimeSpan PlayerDataManager::GetRemainedTimeForFlowerBed() const {
  return GameMain::TimeUntil(playerData.gamePlayData.flowerBedChargeTimeStr);
}

TimeSpan PlayerDataManager::GetRemainedTimeForRefrigerator() const {
  return GameMain::TimeUntil(playerData.gamePlayData.refrigeratorChargeTimeStr);
}

TimeSpan PlayerDataManager::GetRemainedTimeForWaterPool() const {
  return GameMain::TimeUntil(playerData.gamePlayData.waterPoolChargetTimeStr);
}

TimeSpan PlayerDataManager::GetRemainedTimeForFlowerPot(int potIndex) const {
  const GamePlayData& play = playerData.gamePlayData;
  // The pot's stored time counts only while IsFlowerPotInFix holds; otherwise a default Moment is
  // passed and whatever the slot holds is ignored. The index is not checked here.
  return GameMain::TimeUntil(play.IsFlowerPotInFix(potIndex) ? play.flowerPotChargetTimeStr[potIndex]
                                                             : engine::Moment());
}

std::string PlayerDataManager::GetGamePlayLog(std::string_view key) { return engine::Preferences::GetString(key); }

void PlayerDataManager::SetGamePlayLog(std::string_view key, std::string value) {
  engine::Preferences::SetString(key, std::move(value));
}

bool PlayerDataManager::LogFirstTime(std::string_view key) {
  // An entry with empty text counts as absent. Later calls return false and keep the first moment.
  if (!GetGamePlayLog(key).empty()) return false;
  SetGamePlayLog(key, engine::Clock::UtcNow().ToString());
  return true;
}
