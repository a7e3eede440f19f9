/*
 * Gives characters their movement: tweens for straight walks and routes, and a routine that
 * strolls in fixed steps. Random targets are clamped to a bound, so a character near the edge may
 * get a shorter stride than the one drawn.
 */
#include "world/characters/Entity.h"

namespace {

constexpr float kShortestStride = 1;
constexpr float kLongestStride = 5;
constexpr float kArrivalDistance = 0.1f;
constexpr float kStrollPause = 1;

}  // namespace

void Entity::Awake() {
  spriteModel = node().Get<SpriteRenderer>();
  if (!spriteModel) spriteModel = &node().Add<SpriteRenderer>();
}

void Entity::UpdateLook(Vec2 point) { spriteModel->flipX = point.x > Position().x; }

Tween Entity::MoveTo(Node& node, Vec2 start, Vec2 end, float speed) {
  // Distance over speed gives the seconds: 3 units at a speed of 1.5 take 2.
  return tween::Move(node, end, Distance(start, end) / speed).SetEase(Ease::Linear);
}

Routine Entity::Stroll(float speed, const EntityBound* bound) {
  // A bound passed in is used for this stroll only and is not stored as the current one.
  if (!bound && !CurrentEntityBound) CurrentEntityBound = &EntityBound::Main();
  if (!bound) bound = CurrentEntityBound;

  Vec2 target = SetRandomTargetPos(*bound);
  // The test comes once per step, so a stroll that is called off ends where the character stands,
  // short of its target.
  while (IsStrollValid()) {
    SetPosition(MoveTowards(Position(), target, speed * Time::kFixedStep));
    UpdateLook(target);
    if (Distance(Position(), target) < kArrivalDistance) {
      target = SetRandomTargetPos(*bound);
      co_await WaitSeconds(kStrollPause);
    }
    co_await WaitFixedStep();
  }
}

Vec2 Entity::SetRandomTargetPos(const EntityBound& bound) const {
  const float stride = Random::Range(kShortestStride, kLongestStride);
  // Only the direction comes from the circle. Normalising it lets the stride alone set the length,
  // from 1 to 5 units.
  return bound.Clamp(Position() + Random::InsideUnitCircle().Normalized() * stride);
}

Vec2 Entity::NextPatrolPoint(const EntityBound& strip) const {
  const float direction = Random::Value() > 0.5f ? 1 : -1;
  return strip.Clamp(Position() + Vec2{direction * Random::Range(2.f, 5.f), 0});
}

Wait Entity::PatrolRest() { return WaitRealSeconds(Random::Range(1.f, 4.f)); }

Tween Entity::MoveBound(const EntityBound& start, const EntityBound& end, float speed, std::function<void()> callback) {
  const Tween walk = tween::Sequence(node());
  Vec2 from = Position();
  for (const EntityBound* junction : EntityBound::Route(start, end)) {
    const Vec2 to = junction->Random();
    walk.AppendCallback([this, to] { UpdateLook(to); });
    // The whole sequence is built before the node moves, so each leg is timed from the end of the
    // last one, not from Position(). From (0,0) by (3,0) to (3,4) at speed 2, the legs take 1.5
    // and 2 seconds.
    walk.Append(MoveTo(node(), std::exchange(from, to), to, speed));
  }
  // `end` is captured by reference and its address is kept, so the bound must outlive the walk and
  // the character's stay in it.
  return walk.AppendCallback([this, &end, callback = std::move(callback)] {
    CurrentEntityBound = &end;
    if (callback) callback();
  });
}
