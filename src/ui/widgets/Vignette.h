#pragma once

#include "ui/kit/Kit.h"

namespace kit {

// A figure that stands on a backdrop, that far from the middle of its lower edge.
inline View Standing(Sprite sprite, float x, float y, float scale = 1) {
  return Picture(sprite).At(anchor::kBottom, {x, y}).Scaled(scale);
}

// The little scene at the head of a window.
inline View Vignette(Sprite backdrop, const Views& figures) { return Row({Picture(backdrop).With(figures)}); }

}  // namespace kit
