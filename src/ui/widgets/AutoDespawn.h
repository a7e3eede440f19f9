#pragma once

#include "core/Prelude.h"

// Returns a pooled effect to the pool a while after it was taken.
class AutoDespawn final : public Component {
  static constexpr float kSeconds = 3;

  void OnEnable() override { StartRoutine(Expire()); }

  Routine Expire() {
    co_await WaitSeconds(kSeconds);
    CorePool().Despawn(node());
  }
};
