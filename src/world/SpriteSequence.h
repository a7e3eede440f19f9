#pragma once

#include "core/Prelude.h"

// The simple animation of scenery: shows its sprites in turn, at a steady pace, on its node's picture.
class SpriteSequence final : public Component {
 public:
  // At least one; the picture is expected to show the first already.
  explicit SpriteSequence(std::vector<Sprite> sprites) : sprites(std::move(sprites)) {}

  std::vector<Sprite> sprites;
  SpriteRenderer* spriteRenderer = nullptr;

 private:
  void OnEnable() override;
  Routine Play();
};
