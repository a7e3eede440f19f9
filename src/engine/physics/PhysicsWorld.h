#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class Collider;
class RigidBody;

// Simulates the rigid bodies and colliders below its node, in the fixed step and for as long as it is active. Lengths
// and speeds are in the units of the node's own space, so a world works on a canvas as well as among sprites.
class PhysicsWorld final : public Component {
 public:
  // The solver is at its best with bodies between 0.1 and 10 metres.
  PhysicsWorld(Vec2 gravity, float unitsPerMetre);
  ~PhysicsWorld() override;

 private:
  friend class Collider;
  friend class RigidBody;
  struct Simulation;

  // The nearest world at or above a node. Throws std::logic_error when there is none.
  static PhysicsWorld& Above(const Node& node);
  void FixedUpdate() override;

  std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
