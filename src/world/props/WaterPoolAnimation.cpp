/*
 * Sets the rotation from a sine of the clock, 2 degrees either way, with a full swing about every
 * 3.5 seconds (2π / 1.8).
 */
#include "world/props/WaterPoolAnimation.h"

#include "world/props/PropModel.h"

namespace {

constexpr float kRockDegrees = 2;
constexpr double kRockSpeed = 1.8;

}  // namespace

Sprite WaterPoolAnimation::GetSprite() const { return node().Get<PropModel>()->spriteRenderer->sprite; }

void WaterPoolAnimation::Update() {
  node().rotation = kRockDegrees * static_cast<float>(std::sin(Time::Now() * kRockSpeed));
}
