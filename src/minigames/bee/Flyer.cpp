/*
 * Moves a creature at a steady speed towards a random point of the meadow, and picks the next
 * point when it gets within one unit. Speed and place are drawn anew in OnEnable.
 */
#include "minigames/bee/Flyer.h"

#include "engine/scene/Time.h"

namespace {

constexpr Rect kMeadow{{-300, -283}, {300, 219}};

Vec2 RandomPoint() { return kMeadow.At({Random::Value(), Random::Value()}); }

}  // namespace

void Flyer::Awake() {
  wings = {fmt::format("{}0", kind.sprite), fmt::format("{}1", kind.sprite)};
  picture = &node().Add<SpriteRenderer>(wings[0]);
}

void Flyer::OnEnable() {
  speed = Random::Range(kind.slowest, kind.fastest);
  // Starting on its own target makes the first Update choose a real one.
  node().position = targetPosition = RandomPoint();
}

void Flyer::Update() {
  Vec2& position = node().position;
  position = MoveTowards(position, targetPosition, speed * Time::Delta());
  picture->flipX = kind.drawnFacingLeft ? position.x <= targetPosition.x : position.x >= targetPosition.x;
  // Its speed sets it out of step with the others.
  picture->sprite = wings[static_cast<size_t>(Time::Now() * kind.beatsPerSecond + speed) % wings.size()];
  if (Distance(position, targetPosition) < 1) targetPosition = RandomPoint();
}
