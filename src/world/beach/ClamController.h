#pragma once

#include "core/Prelude.h"

// Washes a clam up on the sand now and then, once the beach is open.
class ClamController final : public Component {
 public:
  // The clams that cats drop count too.
  static constexpr int MAX_CLAM_COUNT = 10;

  // The seconds between two clams.
  float intervalMin = 90;
  float intervalMax = 120;

 private:
  void Awake() override;
  void Initialize() { StartRoutine(SpawnRoutine()); }
  Routine SpawnRoutine();
  static void Spawn();
};
