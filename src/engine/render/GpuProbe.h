#pragma once

#include <functional>

#include "engine/render/Gpu.h"

namespace engine {

// What a measuring tool may learn of the work that goes to the graphics card.
struct GpuProbe {
  static inline size_t textureBytes = 0;
  static inline size_t peakTextureBytes = 0;
  // If set, it is told of every draw call.
  static inline std::function<void(const Texture&, std::span<const Vertex>, std::span<const int>)> onDraw;
};

}  // namespace engine
