#pragma once

#include "core/Prelude.h"

// A finished toy at the paws of the cat that ordered it, batted about until the cat leaves. It comes from the pool and
// returns by itself.
class ToolCreateEffect final : public Component {
 public:
  static constexpr float kSeconds = 3;

  void SetSprite(int toolId);

 private:
  void Awake() override;
  void OnEnable() override;

  SpriteRenderer* spriteRenderer = nullptr;
};
