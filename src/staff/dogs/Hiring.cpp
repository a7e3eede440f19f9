/*
 * Adds dogs to the player's staff and announces them to the world through events.
 */
#include "staff/dogs/Hiring.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"

namespace Hiring {

void Hire(int dog) {
  // A second call for the same dog adds no duplicate, but still recounts and sends the event.
  if (!Player().IsStaffExist(dog)) Player().AddStaff(StaffData(dog, GameMain::ServerDateTime()));
  RecountFootPrints();
  GameEventManager::Send(WorldEvent::UPDATE_STAFFS, std::to_string(dog));
}

void Introduce(int dog) {
  const std::string encounter = Format("staff_encounter_{0}", dog);
  if (PlayerDataManager::LogFirstTime(encounter)) GameEventManager::Send(DialogueEvent::START_DIALOGUE, encounter);
}

int HoursUntilPresent() {
  constexpr int kSecondsPerHour = 3600;
  // Whole hours only: 5400 seconds give 1.
  return OptionInt("INTERVAL_PURCHASE_STAFF") / kSecondsPerHour;
}

void RecountFootPrints() {
  // Recounted before the signal, so that listeners read the new total.
  Player().playerData.UpdateFootPrint();
  PlayerDataManager::OnUpdateCurrency.Raise();
}

}  // namespace Hiring
