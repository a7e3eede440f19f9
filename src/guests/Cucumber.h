#pragma once

#include "guests/SpecialGuest.h"

// A pest: no cat will wait for its toy while he is in the hall. Enough taps see him off.
class Cucumber final : public SpecialGuest {
 public:
  Cucumber() : SpecialGuest(0.8f, "cucumber_encounter") {}

  // From the end of his walk in until he turns to leave.
  static inline bool exist = false;

 private:
  void SetUp() override;
  Routine Stay() override;
  void OnEventCountMax();

  ParticleSystem* FXCucumber = nullptr;
};
