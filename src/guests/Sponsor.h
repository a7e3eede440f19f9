#pragma once

#include "guests/SpecialGuest.h"

// Strolls about the hall and drops hearts for every tap, until he has had enough.
class Sponsor final : public SpecialGuest {
 public:
  Sponsor() : SpecialGuest(0.85f, "sponsor_encounter") {}

  static int64_t ExpectedReward();

 private:
  void SetUp() override;
  Routine Stay() override { return specialGuest->Stroll(speed); }
  void OnEventCount();
};
