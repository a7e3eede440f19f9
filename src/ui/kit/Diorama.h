#pragma once

#include "ui/kit/Kit.h"

// A little scene at the head of a window or panel: a backdrop, and figures that stand on its floor.
namespace kit {

// The width of a frame that a diorama fills.
inline constexpr float kDioramaFrameWidth = 560;

View Diorama(Sprite backdrop, const Views& figures);
// Stands that far to the right of the middle. Binds an Image.
View Figure(Sprite sprite, float x, float scale = 1.2f);

}  // namespace kit
