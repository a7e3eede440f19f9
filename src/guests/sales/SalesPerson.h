#pragma once

#include "guests/SpecialGuest.h"

// Paces beside the door with an offer of hearts, until it is taken or he is sent away.
class SalesPerson final : public SpecialGuest {
 public:
  SalesPerson() : SpecialGuest(0.9f, "sales_person_encounter") {}

  static int64_t ExpectedReward();

  // Raised by his window to make him leave.
  static inline Signal<> exit;

 private:
  static constexpr Vec2 firstPosition{1.97f, 2};

  void SetUp() override;
  Vec2 RestoreSpot() const override { return firstPosition; }
  Routine WalkIn() override { return WalkTo(firstPosition); }
  Routine Stay() override;
};
