#pragma once

#include "core/Prelude.h"
#include "data/PlayerData.h"

// The scene of the display mode: a copy of the world, far to the right of the real one, furnished from a sample save.
// Its camera follows the world's, so the player looks around as usual, while the real world goes on unseen.
class DisplayWorld final : public Component {
 public:
  static constexpr Vec2 kOffset{100, 0};

  // The sample player.
  static inline PlayerData BindedData;

 private:
  void Awake() override;
  void LateUpdate() override;

  Node* displayCamera = nullptr;
};
