#pragma once

#include "ui/kit/Kit.h"

namespace kit {

// For a frame with a list in it: it has its given height at 9:16, and takes most of what a taller screen adds.
inline View GrowingWithScreen(View frame) {
  constexpr float kShare = 0.75f;
  constexpr float kShortestScreen = Screen::kCanvasWidth * 16 / 9;
  const float margin = (kShare * kShortestScreen - frame.node().RequestedSize().y) / 2;
  return frame.Span({0.5f, (1 - kShare) / 2}, {0.5f, (1 + kShare) / 2}, {0, margin, 0, margin});
}

}  // namespace kit
