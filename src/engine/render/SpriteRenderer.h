#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace engine {

// A picture in the world, at the size it was drawn and with its pivot on the node. Where it is drawn among the others
// is the node's `sorting`.
class SpriteRenderer final : public Renderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}) : sprite(sprite) {}

  Sprite sprite;
  bool flipX = false;
  // Any other mode fills `size` (in world units), centred on the node.
  DrawMode mode = DrawMode::Simple;
  Vec2 size;

  // In the node's space.
  Rect Bounds() const;

  void Draw(Painter& painter, const Rect& rect) override;
  void Prefetch() const override { sprite.Prefetch(); }

 private:
  Rect UnflippedBounds(float artUnit) const;
  Affine Flip() const { return {.xAxis = {flipX ? -1.f : 1.f, 0}}; }
};

}  // namespace engine
