#pragma once

#include "ui/kit/Kit.h"

// A little scene at the head of a window or panel: a backdrop, and figures that stand on its floor.
namespace kit {

// The width of a frame that a diorama fills.
inline constexpr float kDioramaFrameWidth = 560;

// Of the one size that fills such a frame.
View Diorama(Sprite backdrop, const Views& figures);
// Of the backdrop's own size.
View Vignette(Sprite backdrop, const Views& figures);

// Stands that far from the middle of the backdrop's lower edge. Binds an Image.
View Figure(Sprite sprite, Vec2 place, float scale);
// The same on the floor of a diorama.
View Figure(Sprite sprite, float x, float scale = 1.2f);

}  // namespace kit
