#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

// A circle or a box around its node, below a PhysicsWorld. It follows the node's place, turn and scale, and takes part
// while it is active and enabled. Without a RigidBody on the same node it is an obstacle that nothing can push.
class Collider final : public Component {
 public:
  struct Shape {
    static constexpr Shape Circle(float radius) { return {.round = true, .size = {radius * 2, radius * 2}}; }
    static constexpr Shape Box(Vec2 size) { return {.round = false, .size = size}; }

    bool round;
    Vec2 size;
  };

  struct Surface {
    float friction = 0.3f;
    // The share of its speed that a body keeps in a bounce; of two surfaces the bouncier counts.
    float bounciness = 0;
    // A trigger stops nothing and only reports the bodies that enter it.
    bool trigger = false;
  };

  Collider(Shape shape, Surface surface) : shape(shape), surface(surface) {}

  const Shape shape;
  const Surface surface;
  // Raised after the step in which the two began to touch, so a handler may move or remove either.
  Signal<Collider&> onEnter;

 private:
  void Awake() override;
};

}  // namespace engine
