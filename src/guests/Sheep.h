#pragma once

#include "guests/SpecialGuest.h"

// Stands in a corner of the hall and calls three more cats for every tap, until she has had enough.
class Sheep final : public SpecialGuest {
 public:
  Sheep() : SpecialGuest(0.9f, "sheep_encounter") {}

 private:
  static constexpr Vec2 kSpot{5.04f, -6.38f};

  void SetUp() override;
  Vec2 RestoreSpot() const override { return kSpot; }
  Routine WalkIn() override { return WalkTo(kSpot); }
  Routine Stay() override;
  void CallCats();
  void OnEventCount();
  void OnEventCountMax();

  ParticleSystem* fxSheep = nullptr;
};
