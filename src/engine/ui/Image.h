#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace engine {

// A picture that fills its node's rectangle: nine-sliced if it has borders, else undistorted. Without a sprite it
// draws nothing.
class Image final : public Renderer {
 public:
  // From the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  explicit Image(Sprite sprite = {}) : sprite_(sprite) {}

  DrawMode mode = DrawMode::Simple;
  bool grayScale = false;
  // How much of it is shown, from 0 to 1.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;

  Sprite sprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  void SetNativeSize() { node().SetSize(sprite_.Size()); }

  Vec2 Measure(float maxWidth) const override;
  void Draw(Painter& painter, const Rect& rect) override;
  void Prefetch() const override { sprite_.Prefetch(); }

 private:
  bool Sliced() const { return sprite_.Border().Total() != Vec2{}; }

  Sprite sprite_;
};

}  // namespace engine
