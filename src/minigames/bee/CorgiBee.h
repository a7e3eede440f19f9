#pragma once

#include "core/Prelude.h"

// A bee that buzzes round three points of the garden, for the look of it.
class CorgiBee final : public Component {
 public:
  explicit CorgiBee(std::array<Vec2, 3> localPoints) : localPoints(localPoints) {}

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  const std::array<Vec2, 3> localPoints;
  SpriteRenderer* sr = nullptr;
  Tween seq;
  // The phase of its bobbing, in degrees.
  float sin = 0;
};
