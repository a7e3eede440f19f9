#pragma once

#include "core/Prelude.h"

// A ring that spreads and a few sparkles, where the finger has come down on the world. It comes from the pool and
// returns by itself.
class FXTouch final : public Component {
  void Awake() override;
  void OnEnable() override;

  Node* ring = nullptr;
};
