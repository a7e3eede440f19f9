/*
 * Keeps the tallies of play and tells listeners when they change. Most additions pass through
 * Count, which updates the member within its bound before raising the signal, so a listener that
 * reads the member finds the new value. One action can feed several tallies, and the daily and
 * periodic ones have resets of their own. Days are told apart by the server's date.
 */
#include "data/GamePlayData.h"

#include "core/GameMain.h"
#include "data/Counting.h"
#include "engine/base/Format.h"

namespace {

void Count(int& counter, int amount, const engine::Signal<int>& changed) {
  CountOn(counter, amount);
  changed.Raise(counter);
}

// An unset moment is never today, so a first check counts as a new day.
bool IsToday(const engine::Moment& moment) { return moment && (*moment).Date() == GameMain::ServerDateTime().Date(); }

// Adding and looking up both build the key here and so agree: key "cat" in event "spring" gives
// "spring_cat".
std::string GachaKey(std::string_view key, std::string_view eventKey) {
  return engine::Format("{0}_{1}", eventKey, key);
}

}  // namespace

// Asking uses up the answer: the first call on a date records it and returns true, and later calls
// that day return false.
bool GamePlayData::IsDifferentDate() {
  if (IsToday(lastAttendanceDateTimeStr)) return false;
  lastAttendanceDateTimeStr = GameMain::ServerDateTime();
  return true;
}

bool GamePlayData::IsDifferentDateFromFirstAttendance() const { return !IsToday(lastFirstAttendanceDateTimeStr); }

void GamePlayData::AddCumulativeHeartAcquisition(int64_t amount) {
  const int64_t total = engine::SaturateAdd(cumulativeHeartAcquisition, amount);
  // A sum that reaches the limit is dropped whole: the former total stays and no signal is raised.
  if (total == INT64_MAX) return;
  cumulativeHeartAcquisition = total;
  // The signal carries an int, so listeners get a capped number once the total outgrows that type,
  // while the member keeps the full one.
  OnCumulativeHeartAcquisitionChanged.Raise(engine::SaturateCast<int>(static_cast<double>(total)));
}

void GamePlayData::AddCumulativeCustomerVisit(int amount) {
  Count(cumulativeCustomerVisit, amount, OnCumulativeCustomerVisitChanged);
  Count(periodicCustomerVisitCount, amount, OnPeriodicVisitCountChanged);
}

void GamePlayData::AddNumberOfKicks(int amount) {
  Count(numberOfKicks, amount, OnNumberOfKicksChanged);
  Count(periodicNumberOfKicks, amount, OnPeriodicNumerOfKicksChanged);
}

void GamePlayData::AddMinigamePlayCount(int amount) {
  Count(periodicMinigamePlayCount, amount, OnPeriodicMingamePlayCountChanged);
  Count(dailyMinigamePlayCount, amount, OnDailyMinigameCountChanged);
}

void GamePlayData::AddDailyCleaningCount(int amount) { Count(dailyCleaningCount, amount, OnDailyCleaningCountChanged); }

void GamePlayData::AddCumulativeCleaningAmount(int amount) {
  Count(cumulativeCleaningAmount, amount, OnCumulativeCleaningAmountChanged);
}

void GamePlayData::AddCumulativeCatnipCount(int amount) {
  Count(cumulativeCatnipCount, amount, OnCumulativeCatnipCountChanged);
}

void GamePlayData::AddDailyCatnipCount(int amount) { Count(dailyCatnipCount, amount, OnDailyCatnipCountChanged); }
void GamePlayData::AddDailyVisitCount(int amount) { Count(dailyVisitCount, amount, OnDailyVisitCountChanged); }
void GamePlayData::AddDailyPlayTime(int amount) { Count(dailyPlayTime, amount, OnDailyPlayTimeChanged); }

void GamePlayData::AddPlaySecond() {
  // Raises no signal for the total play time; only the daily count below does.
  CountOn(playTime);
  AddDailyPlayTime(1);
}

void GamePlayData::AddFishReward() { CountOn(fishRewardCount); }

void GamePlayData::SetAttendanceCount(int count) {
  periodicAttendanceCount = count;
  OnPeriodicAttendanceChanged.Raise(count);
}

void GamePlayData::ResetDailyValue() {
  // Written directly and without signals, so listeners hear of these counters again only at the
  // next addition.
  dailyHeartAcquisition = 0;
  dailyCatnipCount = dailyVisitCount = dailyCleaningCount = dailyPlayTime = dailyMinigamePlayCount = 0;
}

void GamePlayData::ResetPeriodicCount() {
  // Attendance restarts at 1 while the other periodic counters go back to 0.
  periodicAttendanceCount = 1;
  periodicCustomerVisitCount = periodicNumberOfKicks = periodicMinigamePlayCount = 0;
}

void GamePlayData::AddGuideIndex() {
  CountOn(guideIndex);
  GameMain::Save(false);
}

void GamePlayData::AddEventGacha(std::string_view key, std::string_view eventKey) {
  purchasedEventGachaKeys.push_back(GachaKey(key, eventKey));
}

bool GamePlayData::IsAlreadyPurchasedGacha(std::string_view key, std::string_view eventKey) const {
  // Adding does not look for duplicates, so a key may be in the list more than once.
  return std::ranges::count(purchasedEventGachaKeys, GachaKey(key, eventKey)) > 0;
}
