#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"
#include "engine/storage/Json.h"

// The play statistics and the state of the world's timed features. A feature reads and writes its own members
// directly; the counters that quests follow change through the Add methods, which announce the new value. Nothing
// here needs a save of its own, as the game saves every second.
struct GamePlayData {
  using Moment = engine::Moment;
  static constexpr int kPassMaxLevel = 8;
  // The days of the attendance board.
  static constexpr int kFirstWeekDays = 7;
  // Pots and rats count from 1; entry 0 of their arrays is not used.
  static constexpr int kPotCount = 4;
  static constexpr int kEmployeeCount = 6;

  struct PropData {
    int id = 0;
    std::string key;
    int value = 0;
    JSON_MEMBERS(id, key, value)
  };

  int playTime = 0;  // seconds; decides between the device's and the server's save
  bool tutorialFinished = false;
  std::vector<PropData> propDataList;  // saved, never filled
  bool socialSharedTwitter = false;
  bool socialSharedInstagram = false;
  bool socialSharedLine = false;
  bool socialSharedFacebook = false;
  bool socialSharedBand = false;
  bool socialSharedKakaoStory = false;

  int64_t cumulativeHeartAcquisition = 0;
  int cumulativeCustomerVisit = 0;
  int numberOfKicks = 0;
  int cumulativeCleaningAmount = 0;
  int cumulativeCatnipCount = 0;
  int64_t dailyHeartAcquisition = 0;  // saved, never counted
  int dailyCatnipCount = 0;
  int dailyVisitCount = 0;
  int dailyCleaningCount = 0;
  int dailyPlayTime = 0;
  int dailyMinigamePlayCount = 0;
  int periodicAttendanceCount = 0;
  int periodicCustomerVisitCount = 0;
  int periodicNumberOfKicks = 0;
  int periodicMinigamePlayCount = 0;

  bool scratcherInCleaning = false;
  bool foodTableInRefill = false;
  // When each timer ends, on the server clock; empty while it does not run.
  Moment scratcherCleaningTimeStr;
  Moment foodTableRefillTimeStr;
  Moment cleanerChargeTimeStr;
  Moment refrigeratorChargeTimeStr;
  Moment paperDeskChargeTimeStr;
  Moment flowerBedChargeTimeStr;
  Moment minigameResetTimeStr;
  Moment minigameShuffleResetTimeStr;
  Moment minigameCardResetTimeStr;
  Moment minigameBasketResetTimeStr;
  Moment penguinFishingFinishTimeStr;
  Moment corgiCouponDateTime;  // the last hand-out
  std::array<Moment, kPotCount + 1> flowerPotChargetTimeStr;
  std::array<std::string, kPotCount + 1> flowerPotWaterSpreadTimeStr;  // saved, never used
  std::array<Moment, kEmployeeCount + 1> employeeLastMealTime;
  std::array<int, kPotCount + 1> flowerPotWaterSpreadCount{};  // 0 unwatered, 1 watered, -1 dead
  Moment waterPoolChargetTimeStr;
  Moment catnipBoostTimeStr;  // the last recharge
  // Uses, charges and plays left.
  int scratcherCount = 0;
  int foodTableCount = 0;
  int cleanerCount = 0;
  int refrigeratorCount = 0;
  int paperDeskCount = 0;
  int flowerBedCount = 0;
  int catnipBoostCount = 0;
  int miniGameCount = 0;
  int miniGameShuffleCount = 0;
  int miniGameCardCount = 0;
  int miniGameBasketballCount = 0;
  int corgiCoupon = 0;
  bool gardenUnlocked = false;
  bool beachUnlocked = false;
  int minigameMatchBestScore = 0;
  int minigameShuffleBestScore = 0;
  int minigameBasketballBestScore = 0;
  int fishRewardCount = 0;

  Moment lastAttendanceDateTimeStr;
  Moment lastFirstAttendanceDateTimeStr;
  int accumulatedFirstAttendanceCount = 0;
  int passLevel = 0;
  int passNormalRewardedLevel = 0;
  int passSpecialRewardedLevel = 0;
  std::vector<std::string> purchasedEventGachaKeys;
  int guideIndex = 1;

  JSON_MEMBERS(playTime, tutorialFinished, propDataList, socialSharedTwitter, socialSharedInstagram, socialSharedLine,
               socialSharedFacebook, socialSharedBand, socialSharedKakaoStory, cumulativeHeartAcquisition,
               cumulativeCustomerVisit, numberOfKicks, cumulativeCleaningAmount, cumulativeCatnipCount,
               dailyHeartAcquisition, dailyCatnipCount, dailyVisitCount, dailyCleaningCount, dailyPlayTime,
               dailyMinigamePlayCount, periodicAttendanceCount, periodicCustomerVisitCount, periodicNumberOfKicks,
               periodicMinigamePlayCount, scratcherInCleaning, foodTableInRefill, scratcherCleaningTimeStr,
               foodTableRefillTimeStr, cleanerChargeTimeStr, refrigeratorChargeTimeStr, paperDeskChargeTimeStr,
               flowerBedChargeTimeStr, minigameResetTimeStr, minigameShuffleResetTimeStr, minigameCardResetTimeStr,
               minigameBasketResetTimeStr, penguinFishingFinishTimeStr, corgiCouponDateTime, flowerPotChargetTimeStr,
               flowerPotWaterSpreadTimeStr, employeeLastMealTime, flowerPotWaterSpreadCount, waterPoolChargetTimeStr,
               catnipBoostTimeStr, scratcherCount, foodTableCount, cleanerCount, refrigeratorCount, paperDeskCount,
               flowerBedCount, catnipBoostCount, miniGameCount, miniGameShuffleCount, miniGameCardCount,
               miniGameBasketballCount, corgiCoupon, gardenUnlocked, beachUnlocked, minigameMatchBestScore,
               minigameShuffleBestScore, minigameBasketballBestScore, fishRewardCount, lastAttendanceDateTimeStr,
               lastFirstAttendanceDateTimeStr, accumulatedFirstAttendanceCount, passLevel, passNormalRewardedLevel,
               passSpecialRewardedLevel, purchasedEventGachaKeys, guideIndex)

  // True once in each day of the server clock, because it notes the day.
  bool IsDifferentDate();
  // Whether no day of the first-week board has been claimed today.
  bool IsDifferentDateFromFirstAttendance() const;

  void AddCumulativeHeartAcquisition(int64_t amount);
  void AddCumulativeCustomerVisit(int amount);
  void AddNumberOfKicks(int amount);
  void AddMinigamePlayCount(int amount);
  void AddDailyCleaningCount(int amount);
  void AddCumulativeCleaningAmount(int amount);
  void AddCumulativeCatnipCount(int amount);
  void AddDailyCatnipCount(int amount);
  void AddDailyVisitCount(int amount);
  void AddDailyPlayTime(int amount);
  // A second played, counted in all and today.
  void AddPlaySecond();
  // The penguin's haul has been collected.
  void AddFishReward();
  void SetAttendanceCount(int count);
  // The resets announce nothing.
  void ResetDailyValue();
  void ResetPeriodicCount();

  bool cleanerInCharge() const { return !cleanerChargeTimeStr.empty(); }
  bool paperDeskInCharge() const { return !paperDeskChargeTimeStr.empty(); }
  bool flowerBedInCharge() const { return !flowerBedChargeTimeStr.empty(); }
  bool refrigeratorInCharge() const { return !refrigeratorChargeTimeStr.empty(); }
  bool waterPoolInFix() const { return !waterPoolChargetTimeStr.empty(); }
  bool IsFlowerPotInFix(int pot) const { return pot >= 0 && pot <= kPotCount && !flowerPotChargetTimeStr[pot].empty(); }

  // Moves the guide on and asks for a save.
  void AddGuideIndex();
  void AddEventGacha(std::string_view key, std::string_view eventKey);
  bool IsAlreadyPurchasedGacha(std::string_view key, std::string_view eventKey) const;
  bool IsPassMaxLevel() const { return passLevel >= kPassMaxLevel; }

  // Each carries its counter's new value.
  static inline engine::Signal<int> OnCumulativeHeartAcquisitionChanged, OnCumulativeCustomerVisitChanged,
      OnNumberOfKicksChanged, OnCumulativeCleaningAmountChanged, OnCumulativeCatnipCountChanged,
      OnDailyHeartAcquisitionChanged, OnDailyCatnipCountChanged, OnDailyVisitCountChanged, OnDailyCleaningCountChanged,
      OnDailyPlayTimeChanged, OnDailyMinigameCountChanged, OnPeriodicAttendanceChanged, OnPeriodicVisitCountChanged,
      OnPeriodicNumerOfKicksChanged, OnPeriodicMingamePlayCountChanged;
  // Raised by the facilities when their counts or timers change.
  static inline engine::Signal<> OnScratchCountChanged, OnFoodTableCountChanged, OnCleanCountChanged,
      OnRefireratorCountChanged, OnPaperDeskCountChanged, OnFlowerBedCountChanged, OnFlowerPotRemainTimeChanged,
      OnWaterPoolRemainTimeChanged;
};
