/*
 * Moves the crab from one random point to the next with a rest after each walk, while Update picks
 * its sprite by whether the walk tween is active.
 */
#include "world/beach/Crab.h"

#include "core/GameMain.h"
#include "world/WorldPlan.h"

namespace {

constexpr float kStepSeconds = 0.14f;

Vec2 RandomStride() {
  const float across = Random::Value() > 0.5f ? 1 : -1;
  const float up = Random::Value() > 0.5f ? 0 : Random::Range(-1.f, 1.f);
  return Vec2{across, up} * Random::Range(2.f, 5.f);
}

}  // namespace

void Crab::Awake() {
  Entity::Awake();
  node().position = WorldPlan::Get().Spot("crab");
  node().sorting = Sorting{};
}

void Crab::Update() {
  static const Sprite kResting = "crab_00";
  static const std::array<Sprite, 2> kWalking{"crab_01", "crab_02"};
  // The time wraps at 0.28 seconds, so 0.10 shows the first walking sprite and 0.20 the second.
  stepTime = std::fmod(stepTime + Time::Delta(), 2 * kStepSeconds);
  spriteModel->sprite = walk.IsActive() ? kWalking[stepTime < kStepSeconds ? 0 : 1] : kResting;
}

Routine Crab::Patrol() {
  // Patrol starts afresh at each enable, so a walk left from an earlier run is ended first.
  walk.Kill();
  co_await WaitUntil([] { return GameMain::initialized; });
  for (;;) {
    const Vec2 target = EntityBound::Find("crab").Clamp(Position() + RandomStride());
    UpdateLook(target);
    walk = MoveTo(node(), Position(), target, speed);
    co_await walk;
    co_await PatrolRest();
  }
}
