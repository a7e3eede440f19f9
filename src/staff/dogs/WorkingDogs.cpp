/*
 * Gives each working dog its chore. Ggotnam, Cocker and Poodle supply hooks: FindTarget picks
 * something or returns null, KeepsTarget tells whether it still qualifies, and ActOnTarget deals
 * with it. Pomeranian and Husky start a routine of their own in OnEnable, after the base class has
 * had its turn.
 */
#include "staff/dogs/WorkingDogs.h"

#include "cats/Customer.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/records/StaffData.h"
#include "guests/SpecialGuestModel.h"
#include "staff/rats/Employee.h"
#include "world/trash/Trash.h"
#include "world/trash/TrashController.h"

namespace {

constexpr double kSecondsBetweenCalls = 1;
constexpr double kSecondsBetweenBarks = 0.25;
constexpr double kSecondsBetweenCheers = 3;

}  // namespace

Component* Ggotnam::FindTarget() { return TrashController::GetNereast(Position()); }
bool Ggotnam::KeepsTarget() { return !Target<Trash>().pressed; }
void Ggotnam::ActOnTarget() { Target<Trash>().OnInteract(); }

float Pomeranian::SpawnCustomerInterval() const { return staffData().RoleValue1(); }
int Pomeranian::SpawnCustomerAmount() const { return SaturateCast<int>(staffData().RoleValue2()); }

void Pomeranian::OnEnable() {
  DogJob::OnEnable();
  StartRoutine(SpawnCustomer());
}

// Interval and amount are read anew as the loop runs, so changed staff data takes effect without a
// restart. With an interval of 20 and an amount of 3, calls go out at 20, 21 and 22 seconds and
// the next batch starts at 43, because the pause follows the last call too.
Routine Pomeranian::SpawnCustomer() {
  for (;;) {
    co_await WaitRealSeconds(SpawnCustomerInterval());
    for (int calls = 0; calls < SpawnCustomerAmount(); ++calls) {
      GameEventManager::Send(WorldEvent::SPAWN_CUSTOMER, "pomeranian");
      Emote();
      co_await WaitRealSeconds(kSecondsBetweenCalls);
    }
  }
}

// The cucumber first, then the thief.
Component* Cocker::FindTarget() {
  for (const std::string_view key : {"3", "4"}) {
    SpecialGuestModel* pest = GameMain::Instance().GetSpecialGuestModel(key);
    if (pest->IsTappable()) return pest;
  }
  return nullptr;
}

bool Cocker::KeepsTarget() { return Target<SpecialGuestModel>().IsTappable(); }
void Cocker::ActOnTarget() { Target<SpecialGuestModel>().OnClick(); }
Routine Cocker::FollowUp() { co_await WaitRealSeconds(kSecondsBetweenBarks); }

Component* Poodle::FindTarget() {
  Customer* nearest = nullptr;
  const auto distanceTo = [this](const Customer* cat) { return Distance(Position(), cat->Position()); };
  for (Customer* cat : GameMain::Instance().GetInClassCustomers()) {
    // The strict comparison keeps the earlier cat when two are equally near.
    if (cat->isWaiting && (!nearest || distanceTo(cat) < distanceTo(nearest))) nearest = cat;
  }
  return nearest;
}

bool Poodle::KeepsTarget() { return Target<Customer>().isWaiting; }
void Poodle::ActOnTarget() { Target<Customer>().OnClick(); }

void Husky::OnEnable() {
  Staff::OnEnable();
  // If ActivateTime gives 30.8 and activatedSecond is 12, then 30 - 12 = 18 seconds are added to
  // whatever fever is already running.
  const float shiftLeft = std::trunc(ActivateTime(staffData())) - static_cast<float>(staffData().activatedSecond);
  if (shiftLeft >= 1) Employee::feverTime += shiftLeft;
  StartRoutine(Cheer());
}

Routine Husky::Cheer() {
  for (;;) {
    co_await WaitSeconds(kSecondsBetweenCheers);
    Emote();
  }
}
