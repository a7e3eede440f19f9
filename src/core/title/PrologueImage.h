#pragma once

#include "core/Prelude.h"

// Fades an element of a prologue page in, when the page is first shown.
class PrologueImage final : public Component {
 public:
  explicit PrologueImage(float delay = 0, float duration = 1) : delay(delay), duration(duration) {}

 private:
  void Awake() override { node().alpha = 0; }
  void Start() override { tween::Fade(node(), 1, duration).SetDelay(delay).SetEase(Ease::Linear); }

  float delay;
  float duration;
};
