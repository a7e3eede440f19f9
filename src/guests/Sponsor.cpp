/*
 * Pays for taps while he strolls: each tap below the limit drops hearts, and a seasonal point too
 * while PeriodicEventManager allows it. With a limit of 10 that makes nine payments, because the
 * tenth tap only sends him out.
 */
#include "guests/Sponsor.h"

#include "core/SoundManager.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "guests/SpecialGuestController.h"
#include "progression/events/PeriodicEventManager.h"
#include "world/pickups/DroppedCurrency.h"

int64_t Sponsor::ExpectedReward() { return Utils::GetExpectedReward("SPONSOR"); }

void Sponsor::SetUp() {
  specialGuest->OnEventCount.Connect(this, &Sponsor::OnEventCount);
  specialGuest->OnEventCountMax.Connect(this, [this] { Leave(); });
}

void Sponsor::OnEventCount() {
  const std::string& key = specialGuest->Key();
  // Fills only an empty entry; a stored time is kept, even a past one.
  if (SpecialGuestController::NextVisit(key).empty()) SpecialGuestController::ScheduleReturn(key);
  SoundManager::PlaySFX("ui_pop_heart");
  DroppedCurrency::Drop(CurrencyType::Heart, ExpectedReward(), specialGuest->DropPoint());
  Pause();
  Meet();
  if (GamePlay().tutorialFinished && PeriodicEventManager::VisitorsBringPoints()) {
    DroppedCurrency::Drop(CurrencyType::SeasonalPoint, 1, specialGuest->DropPoint());
  }
}
