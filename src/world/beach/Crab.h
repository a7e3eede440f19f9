#pragma once

#include "world/characters/Entity.h"

// Scuttles along its strip of the beach for as long as it is shown. It is only there to be looked at.
class Crab final : public Entity {
 public:
  float speed = 0.9f;

 private:
  void Awake() override;
  void OnEnable() override { StartRoutine(Patrol()); }
  void Update() override;
  Routine Patrol();

  Tween walk;
  float stepTime = 0;
};
