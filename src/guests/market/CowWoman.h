#pragma once

#include "guests/SpecialGuest.h"

// Settles in the garden for good, where she buys the player's crops.
class CowWoman final : public SpecialGuest {
 public:
  CowWoman() : SpecialGuest(1.25f, "cow_woman_encounter") {}

 private:
  void SetUp() override;
  Vec2 RestoreSpot() const override { return EntityBound::Find("cow_woman").Random(); }
  Routine WalkIn() override;
  Routine Stay() override;
};
