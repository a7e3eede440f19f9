/*
 * Measures a sprite for layout and draws it whole, or in part according to the fill.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::SetSprite(Sprite sprite) {
  if (std::exchange(sprite_, sprite).Size() != sprite.Size()) node().InvalidateContent();
}

Vec2 Image::Measure(float maxWidth) const {
  const Vec2 size = sprite_.Size();
  if (!sprite_ || Sliced()) return {};
  // With one side given, the other follows the picture's shape.
  const Vec2 given = node().RequestedSize();
  // A 200 by 100 sprite given a width of 50 measures 50 by 25; a given width wins over a given
  // height.
  if (given.x > 0) return size * (given.x / size.x);
  if (given.y > 0) return size * (given.y / size.y);
  return size * std::min(maxWidth / size.x, 1.f);
}

void Image::Draw(Painter& painter, const Rect& rect) {
  const Painter art = painter.InArtUnits();
  const DrawMode actual = mode == DrawMode::Simple && Sliced() ? DrawMode::Sliced : mode;
  if (fillAmount >= 1) return art.Picture(sprite_, rect, color, actual, grayScale);
  if (fill == Fill::Radial) return art.Sector(sprite_, rect, color, fillAmount);
  const Vec2 shown = fill == Fill::Horizontal ? Vec2{fillAmount, 1} : Vec2{1, fillAmount};
  // The whole picture is drawn behind a clip, so a partial fill uncovers it rather than squeezing
  // it.
  if (fillAmount > 0) art.Clipped({rect.min, rect.At(shown)}).Picture(sprite_, rect, color, actual, grayScale);
}

}  // namespace engine
