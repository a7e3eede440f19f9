/*
 * Draws a sprite and tells its bounds from one unflipped rectangle, which the flip then mirrors
 * about the node's own x = 0, so an off-centre pivot stays on the node.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Screen.h"

namespace engine {

Rect SpriteRenderer::UnflippedBounds(float artUnit) const {
  if (mode != DrawMode::Simple) return Rect::Around({}, size);
  return {sprite.Bounds().min * artUnit, sprite.Bounds().max * artUnit};
}

Rect SpriteRenderer::Bounds() const { return Flip().Bounds(UnflippedBounds(node().OnCanvas() ? 1 : Screen::kArtUnit)); }

void SpriteRenderer::Draw(Painter& painter, const Rect&) {
  painter.Transformed(Flip()).Picture(sprite, UnflippedBounds(painter.artUnit()), color, mode);
}

}  // namespace engine
