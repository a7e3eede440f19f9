/*
 * Ties five facilities to their fields in the play record through member pointers, so that one set
 * of methods serves them all. Use lowers the count, Start writes the end of the wait, and Finish
 * clears that wait and restores the count. The prop and the window share these constant rows,
 * which hold no state of their own.
 */
#include "world/facilities/FacilityTimer.h"

#include "core/GameMain.h"
#include "data/spec/Options.h"

using Play = GamePlayData;

const FacilityTimer FacilityTimer::kFlowerBed{
    &Play::flowerBedCount,         &Play::flowerBedChargeTimeStr,  &PlayerDataManager::GetRemainedTimeForFlowerBed,
    Play::OnFlowerBedCountChanged, "INTERACT_INTERVAL_FLOWER_BED",
};
const FacilityTimer FacilityTimer::kPaperDesk{
    &Play::paperDeskCount,         &Play::paperDeskChargeTimeStr,  &PlayerDataManager::GetRemainedTimeForPaperDesk,
    Play::OnPaperDeskCountChanged, "INTERACT_INTERVAL_PAPER_DESK",
};
const FacilityTimer FacilityTimer::kRefrigerator{
    &Play::refrigeratorCount,
    &Play::refrigeratorChargeTimeStr,
    &PlayerDataManager::GetRemainedTimeForRefrigerator,
    Play::OnRefireratorCountChanged,
    "INTERACT_INTERVAL_REFRIGERATOR",
};
const FacilityTimer FacilityTimer::kFoodTable{
    &Play::foodTableCount,         &Play::foodTableRefillTimeStr,  &PlayerDataManager::GetRemainedTimeForFoodTable,
    Play::OnFoodTableCountChanged, "INTERACT_INTERVAL_FOOD_TABLE", &Play::foodTableInRefill,
    "DEFAULT_FOOD_TABLE_COUNT",
};
const FacilityTimer FacilityTimer::kScratcher{
    &Play::scratcherCount,       &Play::scratcherCleaningTimeStr, &PlayerDataManager::GetRemainedTimeForScratcher,
    Play::OnScratchCountChanged, "INTERACT_INTERVAL_SCRATCHER",   &Play::scratcherInCleaning,
    "DEFAULT_SCRATCHER_COUNT",
};

bool FacilityTimer::UsedUp() const { return GamePlay().*count <= 0; }
// A row with a flag goes by the flag alone, the others by a non-empty end. A wait whose end has
// passed still counts as running until Finish is called.
bool FacilityTimer::Running() const { return inRefill ? GamePlay().*inRefill : !(GamePlay().*end).empty(); }
engine::TimeSpan FacilityTimer::Remaining() const { return (Player().*remaining)(); }

void FacilityTimer::Use() const { --(GamePlay().*count); }

void FacilityTimer::Start() const {
  if (inRefill) GamePlay().*inRefill = true;
  // The option is in seconds: a value of 600 sets the end ten minutes after the present server
  // time.
  GamePlay().*end = GameMain::ServerDateTime().AddSeconds(Option(intervalOption));
}

void FacilityTimer::Finish() const {
  if (inRefill) GamePlay().*inRefill = false;
  (GamePlay().*end).clear();
  // Sets the count and does not add to it, so finishing twice in a row still leaves one full set,
  // or 1 for a row without fullOption.
  GamePlay().*count = fullOption ? OptionInt(fullOption) : 1;
}
