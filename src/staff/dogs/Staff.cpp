/*
 * Counts a dog's working seconds and sends it to rest when its shift is over.
 */
#include "staff/dogs/Staff.h"

#include "core/GameMain.h"
#include "data/records/StaffData.h"
#include "staff/dogs/StaffController.h"

float Staff::ActivateTime(const StaffData& dog) { return dog.RoleValue1(); }
float Staff::RestAmount(const StaffData& dog) { return dog.RoleValue2(); }

void Staff::OnEnable() {
  DogJob::OnEnable();
  // A level gained meanwhile counts from the next shift.
  StartRoutine(CountActivateTime(ActivateTime(staffData()), SaturateCast<int>(RestAmount(staffData()))));
}

Routine Staff::CountActivateTime(float activateTime, int restAmount) {
  for (;;) {
    staffData().AddActivatedSecond();
    co_await WaitRealSeconds(1);
    // Reaching the limit exactly still counts as work; the rest starts above it.
    if (static_cast<float>(staffData().activatedSecond) <= activateTime) continue;

    // The rest must be recorded before the wait starts, since WaitForRestTime ends at once for a
    // dog that is not resting.
    staffData().TakeRest(restAmount);
    StaffController& controller = *GameMain::Instance().staffController;
    controller.WaitForRestTime(staffData().id);
    controller.UpdateStaffs();
  }
}
