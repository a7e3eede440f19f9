/*
 * Figures become children of the backdrop picture, so their places are measured from its lower
 * edge and they move with it.
 */
#include "ui/kit/Diorama.h"

namespace kit {
namespace {

constexpr Vec2 kSize{500, 260};
constexpr float kFloor = 16;

}  // namespace

View Diorama(Sprite backdrop, const Views& figures) { return Picture(backdrop).Size(kSize.x, kSize.y).With(figures); }
View Vignette(Sprite backdrop, const Views& figures) { return Row({Picture(backdrop).With(figures)}); }

View Figure(Sprite sprite, Vec2 place, float scale) { return Picture(sprite).At(anchor::kBottom, place).Scaled(scale); }

// An x of 40 becomes the place {40, 16}.
View Figure(Sprite sprite, float x, float scale) { return Figure(sprite, {x, kFloor}, scale); }

}  // namespace kit
