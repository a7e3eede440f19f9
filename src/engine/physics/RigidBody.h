#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Lets gravity and collisions move a node that has a Collider. Setting the node's position or rotation puts the body
// there at the next step.
class RigidBody final : public Component {
 public:
  struct Settings {
    // In kilograms, whatever the node's scale.
    float mass = 1;
    // The rates at which the air takes away its speed and its spin, per second.
    float drag = 0;
    float angularDrag = 0;
  };

  explicit RigidBody(Settings settings) : settings(settings) {}

  const Settings settings;
  // Units per second, and degrees per second counter-clockwise.
  Vec2 velocity;
  float angularVelocity = 0;
  // A frozen body stands still, and loses its motion at the next step.
  bool frozen = false;

  // In newton seconds, and newton metre seconds.
  void AddImpulse(Vec2 impulse);
  void AddAngularImpulse(float impulse) { angularImpulse_ += impulse; }

 private:
  friend class PhysicsWorld;

  // Waits for the step, which knows the body's inertia.
  float angularImpulse_ = 0;
};

}  // namespace engine
