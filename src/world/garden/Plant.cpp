/*
 * Reads and writes the stage and the end of growth that the play record keeps for each pot.
 */
#include "world/garden/Plant.h"

#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"

namespace {

TimeSpan GrowthSpell() { return TimeSpan::FromSeconds(Option("INTERACT_INTERVAL_FLOWER")); }

}  // namespace

Plant::Stage Plant::GetStage() const {
  // A saved number outside the enum falls to the nearest stage: 5 reads as Watered, -3 as Dead.
  return static_cast<Stage>(std::clamp(GamePlay().flowerPotWaterSpreadCount.at(pot), -1, 1));
}

bool Plant::HasTimer() const { return GamePlay().IsFlowerPotInFix(pot); }

TimeSpan Plant::Remaining() const { return Player().GetRemainedTimeForFlowerPot(pot); }

void Plant::SetStage(Stage stage) const { GamePlay().flowerPotWaterSpreadCount.at(pot) = static_cast<int>(stage); }

void Plant::Grow(Stage stage) const {
  SetStage(stage);
  GamePlay().flowerPotChargetTimeStr.at(pot) = GameMain::ServerDateTime() + GrowthSpell();
}

void Plant::Ripen() const {
  SetStage(Stage::Watered);
  // An end one whole spell in the past makes Remaining negative, so Growing is false and the plant
  // is ripe at once, even if it was never watered.
  GamePlay().flowerPotChargetTimeStr.at(pot) = GameMain::ServerDateTime() - GrowthSpell();
}
