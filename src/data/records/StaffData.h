#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"
#include "engine/storage/Json.h"

struct StaffSpecData;

// A hired staff dog: its level, its wait for the next level and its rest. All moments are of the server clock.
struct StaffData {
  static constexpr int MAX_LEVEL = 10;

  StaffData() = default;
  StaffData(int id, engine::DateTime purchased);

  engine::Moment purchasedDateStr;  // the hire, or the last level-up
  engine::Moment levelUpUnlockDateTimeStr;
  engine::Moment takeRestDateTimeStr;  // when the rest ends
  int activatedSecond = 0;             // worked since the last rest
  int id = 0;
  int level = 0;
  JSON_MEMBERS(purchasedDateStr, levelUpUnlockDateTimeStr, takeRestDateTimeStr, activatedSecond, id, level)

  // Its balance row, or a row of zeros.
  const StaffSpecData& Spec() const;
  // The two numbers of its job, now and after a level-up.
  float RoleValue1() const;
  float RoleValue2() const;
  float NextRoleValue1() const;
  float NextRoleValue2() const;
  // Its share of the foot-print total.
  int64_t Foot() const;

  bool IsMaxLevel() const;
  int64_t LevelUpCost() const;
  // Negative once the wait is over.
  engine::TimeSpan RemainedTimeForLevelup() const;
  // Pays for a level and starts the next wait, or tells the player why not. It does not test for the top level.
  bool TryLevelUp(engine::DateTime current);

  bool IsInRest() const;
  // A second worked since the last rest.
  void AddActivatedSecond();
  void TakeRest(int seconds);
  void ResetTakeRest() { TakeRest(0); }
};
