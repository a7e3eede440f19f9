#pragma once

#include "core/Prelude.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

// The ball and the hoop of the basketball game, and the physics between them. The court is flat and only feigns
// depth: the ball rises in front of the hoop, shrinking, and meets the rim once it falls from above it.
class BasketballCourt final : public Component {
 public:
  // The ball has dropped through the hoop, touched the rim, or fallen off the court.
  Signal<> onGoal, onRim, onOut;

  // Sets up the shot for a score: the higher it is, the further off and the smaller the hoop.
  void PlaceHoop(int score);
  void ResetCoin(int score);
  // One throw to a shot.
  void Throw(Vec2 direction);
  Vec2 HoopPosition() const { return basket->WorldPosition(); }

 private:
  void Awake() override;
  void BuildHoop();
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Rise();
  void Fall();
  void OnEnterNet();
  void SetRimSolid(bool solid);

  Node* basket = nullptr;
  Node* net = nullptr;
  Node* front = nullptr;
  Node* back = nullptr;
  Node* ball = nullptr;
  Node* shadow = nullptr;
  // A picture that drops out of the net while the ball itself is already set up for the next shot.
  Node* scoredBall = nullptr;
  RigidBody* rigidbodyCoin = nullptr;
  // The two ends of the rim, and the trigger below them.
  std::vector<Collider*> colliders;

  enum class Shot { Ready, Rising, Falling, Out };
  Shot shot = Shot::Ready;
  // Whether the ball was inside the ring when it last stood above it.
  bool overRing = false;
};
