#pragma once

#include "core/Prelude.h"

// Builds the picture of the world from the plan's pieces, as children of its node: the ground under everything, and
// what stands on it among the characters.
class Scenery final : public Component {
 private:
  void Awake() override;
};
