/*
 * Keeps a count of charges and one time stamp in the player's data, both measured against server
 * time. TryTake spends a charge and RefillIfDue restores the full set.
 */
#include "world/facilities/CatnipCharges.h"

#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"

namespace CatnipCharges {

int Left() { return GamePlay().catnipBoostCount; }
int FullSet() { return OptionInt("CATNIP_BOOST_MAX"); }

engine::TimeSpan UntilRefill() {
  return (*GamePlay().catnipBoostTimeStr).AddSeconds(Option("CATNIP_CHARGE_INTERVAL")) - GameMain::ServerDateTime();
}

void Fill() {
  GamePlay().catnipBoostCount = FullSet();
  GamePlay().catnipBoostTimeStr = GameMain::ServerDateTime();
}

bool RefillIfDue() {
  // The stamp is tested first because UntilRefill dereferences it.
  const bool due = GamePlay().catnipBoostTimeStr && Left() < FullSet() && UntilRefill() <= engine::TimeSpan();
  if (due) Fill();
  return due;
}

bool TryTake() {
  if (Left() <= 0) return false;
  // Only a take from a full set starts the clock: with a set of 5, going from 5 to 4 stamps the
  // time and going from 4 to 3 leaves it.
  if (Left() >= FullSet()) GamePlay().catnipBoostTimeStr = GameMain::ServerDateTime();
  --GamePlay().catnipBoostCount;
  return true;
}

}  // namespace CatnipCharges
