#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Gpu.h"
#include "engine/render/ShelfPacker.h"

namespace engine {

// A picture or a label on the graphics card. They all share one sheet, so that a frame takes few draw calls and
// textures take a fixed amount of memory. When the sheet is full, those drawn longest ago are unloaded: whoever draws
// one asks first whether it is still loaded. What does not fit the sheet has a texture of its own while it is shown.
class CachedBitmap {
 public:
  // The outermost pixels of a bitmap are not drawn. They keep its neighbours on the sheet from bleeding in.
  static constexpr int kBorder = 1;

  CachedBitmap() = default;
  CachedBitmap(const CachedBitmap&) = delete;
  ~CachedBitmap() { Unload(); }

  bool Loaded() const { return region_.texture != nullptr; }
  void Load(Bitmap bitmap);
  void Unload();

  // Where to draw it from in this frame.
  TextureRegion Use();
  // In pixels, without the border.
  Vec2 size() const { return size_; }

  static void EndFrame();

 private:
  struct Kept;
  struct Cache;

  static Cache& TheCache();
  Kept& KeptAmong() const;

  // What drawing reads comes first.
  TextureRegion region_{};
  // Its place among those kept, which have the frames of their last drawing side by side.
  uint32_t slot_ = 0;
  std::optional<ShelfPacker::Place> place_;
  Vec2 size_;
  std::optional<Texture> ownTexture_;
};

}  // namespace engine
