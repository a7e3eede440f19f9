/*
 * Works out a staff dog's values from its balance row and level, and moves it through level-ups
 * and rests. Waits and rests are stored as the moment when they end, and are measured by the time
 * left until then. TryLevelUp() checks the wait and the hearts, then raises the level, sets the
 * next wait and pays.
 */
#include "data/records/StaffData.h"

#include "core/GameMain.h"
#include "core/Localization.h"
#include "data/Counting.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"

namespace {

// The product is taken in 64 bits: value 10, step 3 and level 2 give 16.
float AtLevel(int value, int step, int level) { return static_cast<float>(value + int64_t{step} * level); }

// Dog 6 stops at level 2, and dogs 12 and 13 are at their top from the start.
int TopLevel(int id) {
  switch (id) {
    case 6: return 2;
    case 12:
    case 13: return 0;
    default: return StaffData::MAX_LEVEL;
  }
}

}  // namespace

// The rest ends a second before the hire, so a new dog is ready to work.
StaffData::StaffData(int id, engine::DateTime purchased)
    : purchasedDateStr(purchased), takeRestDateTimeStr(purchased.AddSeconds(-1)), id(id) {
  // Spec() looks the row up by id, which is set by the time the body runs.
  levelUpUnlockDateTimeStr = purchased.AddSeconds(Spec().level_up_interval);
}

const StaffSpecData& StaffData::Spec() const { return RowOrZeros(SpecDataManager::GetStaffSpec(id)); }

float StaffData::RoleValue1() const { return AtLevel(Spec().role_val_1, Spec().role_val_diff_1, level); }
float StaffData::RoleValue2() const { return AtLevel(Spec().role_val_2, Spec().role_val_diff_2, level); }
float StaffData::NextRoleValue1() const { return AtLevel(Spec().role_val_1, Spec().role_val_diff_1, level + 1); }
float StaffData::NextRoleValue2() const { return AtLevel(Spec().role_val_2, Spec().role_val_diff_2, level + 1); }

// Level 0 already includes one step: a base of 10 and a step of 5 give 15.
int64_t StaffData::Foot() const { return Spec().foot_increase + int64_t{Spec().foot_increase_diff} * (level + 1); }

bool StaffData::IsMaxLevel() const { return level >= TopLevel(id); }
int64_t StaffData::LevelUpCost() const { return Spec().need_heart + int64_t{Spec().need_heart_diff} * (level + 1); }
engine::TimeSpan StaffData::RemainedTimeForLevelup() const { return GameMain::TimeUntil(levelUpUnlockDateTimeStr); }

bool StaffData::TryLevelUp(engine::DateTime current) {
  const bool waiting = RemainedTimeForLevelup().TotalSeconds() > 0;
  if (waiting || Player().Heart() < LevelUpCost()) {
    PlayerDataManager::OnAlert.Raise(ToLocalizedString(waiting ? "local_24" : "local_25"));
    return false;
  }
  // The level comes first, so that no save holds the payment without it.
  const int64_t cost = LevelUpCost();
  // The cost had to be read before this, since LevelUpCost() depends on the level.
  ++level;
  purchasedDateStr = current;
  // The level is the new one here: an interval of 60 and a step of 30 make the wait after reaching
  // level 1 90 seconds.
  levelUpUnlockDateTimeStr = current.AddSeconds(Spec().level_up_interval + Spec().level_up_interval_diff * level);
  Player().SubCurrency(CurrencyType::Heart, cost);
  return true;
}

bool StaffData::IsInRest() const { return GameMain::TimeUntil(takeRestDateTimeStr).TotalSeconds() > 0; }

void StaffData::AddActivatedSecond() { CountOn(activatedSecond); }

void StaffData::TakeRest(int seconds) {
  takeRestDateTimeStr = GameMain::ServerDateTime().AddSeconds(seconds);
  activatedSecond = 0;
}
