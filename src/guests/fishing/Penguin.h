#pragma once

#include "guests/SpecialGuest.h"

// Settles on the beach for good and fishes. A bubble shows when a haul of seafood is ready.
class Penguin final : public SpecialGuest {
 public:
  Penguin() : SpecialGuest(1.25f, "penguin_encounter") {}

  static void StartNextHaul();
  static bool FishingFinished();

 private:
  void SetUp() override;
  Vec2 RestoreSpot() const override { return EntityBound::Penguin().Random(); }
  Routine WalkIn() override;
  Routine Stay() override;
  Routine UpdateFishingState();
  void OnUpdateEntity();

  // His line in the water, which bobs with the two frames of his idle loop.
  SpriteRenderer* rod = nullptr;
};
