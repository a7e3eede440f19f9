#pragma once

#include "core/Prelude.h"
#include "world/EntityBound.h"

// The base of every character in the world. It knows which bound the character belongs to, turns it to where it goes,
// and offers the three ways to move: straight to a point, about a bound, and from one area to another. The node is at
// the character's feet. Speeds are world units a second.
class Entity : public Component {
 public:
  virtual void UpdateEntity() {}
  // Asked before every step of a stroll.
  virtual bool IsStrollValid() const { return false; }

  // Pictures face left, so the character is mirrored when the point lies to its right.
  void UpdateLook(Vec2 point);
  // A straight walk to `end`, from wherever the node is when it begins; `start` only gives its duration.
  static Tween MoveTo(Node& node, Vec2 start, Vec2 end, float speed);

  // Wanders until IsStrollValid says no. Without a bound it keeps to its current one, or else to the hall.
  Routine Stroll(float speed, const EntityBound* bound = nullptr);
  Vec2 SetRandomTargetPos(const EntityBound& bound) const;

  // A patrol goes to and fro along a strip: a few steps to the left or right, and a rest.
  Vec2 NextPatrolPoint(const EntityBound& strip) const;
  static Wait PatrolRest();

  // Walks through the junctions between two areas and then belongs to `end`, without having gone into it.
  Tween MoveBound(const EntityBound& start, const EntityBound& end, float speed, std::function<void()> callback = {});
  void ResetBound() { CurrentEntityBound = &EntityBound::GetClosestBound(Position()); }

  SpriteRenderer* spriteModel = nullptr;
  const EntityBound* CurrentEntityBound = nullptr;
  RoutineHandle strollRoutine;

 protected:
  // Takes the node's own picture as `spriteModel`, adding one if there is none. An override calls this first.
  void Awake() override;
};
