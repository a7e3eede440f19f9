/*
 * Creates the dogs' bodies with their jobs and refreshes them when the staff changes. Awake builds
 * them all up front, and OnGameInitialized then connects the update event, shows the current state
 * and resumes the rests in the player's data. Hiring reaches a single body by its key, while the
 * start and end of a rest refresh them all.
 */
#include "staff/dogs/StaffController.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "minigames/hosts/MiniGameHost.h"
#include "staff/dogs/Corgi.h"
#include "staff/dogs/HeartDog.h"
#include "staff/dogs/StaffModel.h"
#include "staff/dogs/WorkingDogs.h"
#include "ui/hud/GameUIManager.h"
#include "world/WorldPlan.h"

void StaffController::Awake() {
  // The body comes first and the job joins it on the same node, because DogJob looks up its
  // StaffModel there in Awake. The numbers are the staff ids by which the player's data is
  // searched.
  AddBody(2, "Bichon").node().Add<Bichon>();
  AddBody(3, "Ggotnam").node().Add<Ggotnam>();
  AddBody(5, "Maltese").node().Add<Maltese>();
  AddBody(6, "Corgi").node().Add<Corgi>();
  AddBody(7, "Pomeranian").node().Add<Pomeranian>();
  AddBody(8, "Cocker").node().Add<Cocker>();
  AddBody(9, "Poodle").node().Add<Poodle>();
  AddBody(11, "Husky").node().Add<Husky>();

  // These have no job.
  AddStandingBody(1, "Retriever", "front_desk_dog");
  AddStandingBody(4, "Shiba", "door_dog");
  // The plain DogJob finds no targets, so this dog only strolls about its home.
  AddBody(10, "Dachshund").node().Add<DogJob>(DogJob::Habits{.home = "post_round"});
  AddStandingBody(14, "Pug", "beach_dog");

  AddBody(12, "Jindo").node().Add<Jindo>().SetPosition(EntityBound::Find("jindo").Center());
  AddStandingBody(13, "Sapsal", "sapsal").node().Add<Sapsal>();

  GameMain::OnGameInitialized.Connect(this, &StaffController::OnGameInitialized);
}

StaffModel& StaffController::AddBody(int staffId, std::string name) {
  return *staffModels.emplace_back(&node().AddChild<StaffModel>(std::move(name), staffId));
}

StaffModel& StaffController::AddStandingBody(int staffId, std::string name, const std::string& spot) {
  StaffModel& body = AddBody(staffId, std::move(name));
  body.standsStill = true;
  body.SetPosition(WorldPlan::Get().Spot(spot));
  return body;
}

void StaffController::OnGameInitialized() {
  GameEventManager::Listen(WorldEvent::UPDATE_STAFFS, this, &StaffController::OnEventUpdateStaffs);
  UpdateStaffs();
  for (const StaffData& dog : Player().GetStaffDataList()) {
    // A rest may already be under way when the game starts, and without this watch nothing here
    // would bring the dog back at its end.
    if (dog.IsInRest()) WaitForRestTime(dog.id);
  }
  StartRoutine(UpdateStaffRestTime());
}

Routine StaffController::UpdateStaffRestTime() {
  for (;;) {
    for (const StaffData& dog : Player().GetStaffDataList()) {
      // Sent once a second for each dog on the staff, resting or not.
      Hud().UpdateStaffUI(dog.id, GameMain::TimeUntil(dog.takeRestDateTimeStr).TotalSeconds());
    }
    co_await WaitRealSeconds(1);
  }
}

void StaffController::UpdateStaffs() {
  for (StaffModel* body : staffModels) body->UpdateModel();
}

void StaffController::OnEventUpdateStaffs(const std::string& key) {
  const auto body = std::ranges::find(staffModels, key, &StaffModel::key);
  // A key that matches no body is ignored.
  if (body != staffModels.end()) (*body)->UpdateModel();
}

void StaffController::WaitForRestTime(int staffId) {
  StartRoutine([this, staffId]() -> Routine {
    co_await WaitUntil([staffId] {
      // Looked up by id at each check instead of keeping a pointer to the record. A dog that is no
      // longer on the staff ends the wait too.
      const StaffData* dog = Player().GetStaff(staffId);
      return !dog || !dog->IsInRest();
    });
    UpdateStaffs();
  });
}
