/*
 * Waits for the beach to open, then keeps trying to drop one clam after a random pause, for as
 * long as the routine runs.
 */
#include "world/beach/ClamController.h"

#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "world/EntityBound.h"
#include "world/pickups/DroppedCurrency.h"

void ClamController::Awake() { GameMain::OnGameInitialized.Connect(this, &ClamController::Initialize); }

Routine ClamController::SpawnRoutine() {
  co_await WaitUntil([] { return Player().BeachUnlocked(); });
  for (;;) {
    co_await WaitRealSeconds(Random::Range(intervalMin, intervalMax));
    Spawn();
  }
}

void ClamController::Spawn() {
  // Counts the clams still lying there: with 9 one more falls, with 10 this turn is skipped and
  // the loop waits a whole new interval.
  const auto lying = std::ranges::count(DroppedCurrency::onField, CurrencyType::Clam, &DroppedCurrency::currencyType);
  if (lying >= MAX_CLAM_COUNT) return;
  const EntityBound& sand = EntityBound::Find("clam");
  DroppedCurrency::Drop(CurrencyType::Clam, 1, sand.Random(), &sand, /*jump=*/false);
}
