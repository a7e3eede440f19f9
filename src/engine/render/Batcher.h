#pragma once

#include <span>
#include <vector>

#include "engine/render/Gpu.h"

namespace engine {

// Gathers a frame's polygons into draw calls, one for each run of polygons that share a texture.
class Batcher {
 public:
  // A convex polygon in window pixels.
  void Add(const Texture& texture, std::span<const Vertex> polygon);
  // Draws what was gathered and returns the number of draw calls.
  int Flush();
  // Forgets what was gathered.
  void Discard() { used_ = 0; }

 private:
  struct Batch {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  Batch& BatchFor(const Texture& texture);

  // Kept from frame to frame for their memory; only the first `used_` count.
  std::vector<Batch> batches_;
  size_t used_ = 0;
};

}  // namespace engine
