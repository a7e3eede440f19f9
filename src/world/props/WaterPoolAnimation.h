#pragma once

#include "core/Prelude.h"

// Rocks the toy that floats in the garden's pool. It sits on the toy's prop.
class WaterPoolAnimation final : public Component {
 public:
  // The toy at its worn level.
  Sprite GetSprite() const;

 private:
  void Update() override;
};
