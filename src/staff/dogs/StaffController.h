#pragma once

#include "core/Prelude.h"

class StaffModel;

// Owns a body for every dog that can be hired, shows those that are at work, and watches the rests of the others.
class StaffController final : public Component {
 public:
  void UpdateStaffs();
  // Brings the dog back when the server clock reaches the end of its rest.
  void WaitForRestTime(int staffId);

  std::vector<StaffModel*> staffModels;

 private:
  void Awake() override;
  // A hidden body, to which the caller adds the job.
  StaffModel& AddBody(int staffId, std::string name);
  StaffModel& AddStandingBody(int staffId, std::string name, const std::string& spot);

  void OnGameInitialized();
  void OnEventUpdateStaffs(const std::string& key);
  Routine UpdateStaffRestTime();
};
