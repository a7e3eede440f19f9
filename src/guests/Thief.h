#pragma once

#include "guests/SpecialGuest.h"

class DroppedCurrency;

// A pest: he runs for the nearest heart that lies about, in whatever area, and pockets it. Enough taps see him off.
class Thief final : public SpecialGuest {
 public:
  Thief() : SpecialGuest(1.25f, "thief_encounter") {}

 private:
  void SetUp() override;
  Routine Stay() override;
  Routine Chase(Spawned<DroppedCurrency> target);
  void UpdateMove(const DroppedCurrency& target);
  bool moveLocked() const { return crossing.IsActive(); }
  void Steal(DroppedCurrency& heart);
  void OnEventCountMax();

  ParticleSystem* fxSteal = nullptr;
  // His walk over the junctions to the area in which the heart lies.
  Tween crossing;
};
