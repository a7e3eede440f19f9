#pragma once

#include <span>
#include <vector>

#include "engine/render/Gpu.h"

namespace engine {

// Gathers a frame's polygons into as few draw calls as it can. A polygon joins an earlier batch of its texture when
// nothing gathered since then lies under it, which leaves the picture the same.
class Batcher {
 public:
  // A convex polygon in window pixels, and the rectangle around it.
  void Add(const Texture& texture, std::span<const Vertex> polygon, const Rect& bounds);
  // Draws what was gathered and returns the number of draw calls.
  int Flush();

 private:
  struct Batch {
    const Texture* texture = nullptr;
    Rect bounds;
    std::vector<Rect> polygons;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    bool Covers(const Rect& rect) const;
  };

  Batch& BatchFor(const Texture& texture, const Rect& bounds);

  // Kept from frame to frame for their memory; only the first `used_` count.
  std::vector<Batch> batches_;
  size_t used_ = 0;
};

}  // namespace engine
