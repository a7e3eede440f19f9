#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Painter;

// The base of what draws a node: a sprite, an image, a text or particles. A node has at most one.
class Renderer : public Component {
 public:
  // What drawing reads of a renderer: its own fields follow those of every component.
  static constexpr size_t kDrawnLines = 2;

  // Multiplies a picture's colours; is the colour of a text.
  Color color;

  // Paints in the node's own space; `rect` is the node's rectangle.
  virtual void Draw(Painter& painter, const Rect& rect) = 0;
  // Fetches what Draw will read, a little before it is called.
  virtual void Prefetch() const {}
  // The size of the content, for a node that has none of its own.
  virtual Vec2 Measure(float /*maxWidth*/) const { return {}; }

 private:
  bool OnAttach() final {
    node().renderer_ = this;
    node().drawn_ = Enabled();
    node().InvalidateLayout();
    return true;
  }
};

}  // namespace engine
