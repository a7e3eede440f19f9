/*
 * Adds heart drops to the stroll-and-chase loop of DogJob. SpawnHeart runs beside that loop, and
 * the pickups that FindTarget returns are collected by clicking them.
 */
#include "staff/dogs/HeartDog.h"

#include "data/records/StaffData.h"
#include "world/EntityBound.h"
#include "world/pickups/DroppedCurrency.h"

namespace {

constexpr Vec2 kDropOffset{0, 0.5f};

}  // namespace

float HeartDog::HeartSpawnInterval() const { return staffData().RoleValue1(); }
int64_t HeartDog::HearAcquisition() const { return SaturateCast<int64_t>(staffData().RoleValue2()); }

void HeartDog::OnEnable() {
  DogJob::OnEnable();
  StartRoutine(SpawnHeart());
}

Component* HeartDog::FindTarget() { return DroppedCurrency::NereastDroppedCurrency(Position(), Home()); }

void HeartDog::ActOnTarget() { Target<DroppedCurrency>().OnClick(); }

Routine HeartDog::SpawnHeart() {
  for (;;) {
    // The wait comes first, so a dog just shown drops nothing until a full interval has passed.
    // The interval is read anew each round.
    co_await WaitRealSeconds(HeartSpawnInterval());
    DroppedCurrency::Drop(CurrencyType::Heart, HearAcquisition(), Position() + kDropOffset, LandingArea());
  }
}

bool Bichon::KeepsTarget() {
  auto& pickup = Target<DroppedCurrency>();
  if (Home().IsInBound(pickup.Position())) return true;
  // A pickup outside the hall is told to update its bound before the dog lets it go.
  pickup.UpdateBound();
  return false;
}

bool Maltese::KeepsTarget() { return !Target<DroppedCurrency>().pressed; }
