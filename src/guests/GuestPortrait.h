#pragma once

#include "core/Prelude.h"

// A guest in its window, in the costume that it wears in the world. It waves and blinks.
//
//   View().Add<GuestPortrait>(2).Size(170, 190)
class GuestPortrait final : public Component {
 public:
  explicit GuestPortrait(int extraId) : extraId(extraId) {}

 private:
  void Awake() override;
  void OnEnable() override { StartRoutine(Animate()); }
  Routine Animate();

  const int extraId;
  Image* figure = nullptr;
};
