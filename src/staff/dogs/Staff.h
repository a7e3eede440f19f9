#pragma once

#include "staff/dogs/DogJob.h"

// The base of the dogs that work for a while and then rest, hidden. The seconds worked count only while the game runs,
// the rest goes by the server clock, and both are saved.
class Staff : public DogJob {
 public:
  using DogJob::DogJob;

  // Ggotnam, Cocker, Poodle and Husky, in the order of their indicators.
  static constexpr std::array kIds{3, 8, 9, 11};

  // In seconds.
  static float ActivateTime(const StaffData& dog);
  static float RestAmount(const StaffData& dog);

 protected:
  void OnEnable() override;

 private:
  Routine CountActivateTime(float activateTime, int restAmount);
};
