#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"

namespace engine {

// A picture from a PNG file, scaled down to fit a box. It is as large as the picture then is.
class Photo final : public Renderer {
 public:
  // A file that cannot be read shows nothing.
  Photo(const std::filesystem::path& file, Vec2 box);

  Vec2 Measure(float /*maxWidth*/) const override { return size_; }
  void Draw(Painter& painter, const Rect& rect) override;

 private:
  Vec2 size_;
  std::optional<Texture> texture_;
};

}  // namespace engine
