#pragma once

#include "core/Prelude.h"

// A watering can that appears over a plant, tips, sprinkles and goes. Its node stands on the soil.
class WateringEffect final : public Component {
 public:
  void Play();

 private:
  void Awake() override;

  Node* can = nullptr;
  ParticleSystem* drops = nullptr;
};
