#pragma once

#include "core/Prelude.h"

// The copy of a collected item that flies to the Backpack's button. It comes from the pool and returns by itself.
class ItemGetEffect final : public Component {
 public:
  static void Fly(Sprite item, Vec2 worldPosition);

 private:
  void Awake() override;

  Image* image = nullptr;
};
