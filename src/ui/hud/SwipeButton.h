#pragma once

#include "core/Prelude.h"

// An arrow at the edge of the screen. It leads to the neighbouring screen, and shows only where there is one.
class SwipeButton final : public Component {
 public:
  enum class Direction { TOP, LEFT, DOWN, RIGHT };

  explicit SwipeButton(Direction direction) : direction(direction) {}

  // A view that fills its parent and has an arrow on each side.
  static View AllFour();

 private:
  void Awake() override;
  void OnClick();
  void UpdateVisibility();

  Direction direction;
};
