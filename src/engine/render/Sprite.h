#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Texture;

// A baked picture, or none. It is a small value; its page is loaded when it is first drawn.
class Sprite {
 public:
  // Where the picture lies in a texture; uv.min belongs to its lower left corner.
  struct Region {
    const Texture* texture;
    Rect uv;
  };

  Sprite() = default;
  // Throws std::runtime_error when no picture has that name.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

  // None when no picture has that name.
  static Sprite Find(std::string_view name);
  // In the order of their names.
  static std::vector<Sprite> AllWithPrefix(std::string_view prefix);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  std::string_view Name() const;
  // Around the pivot, in units of art. None has no size.
  Rect Bounds() const;
  Vec2 Size() const { return Bounds().Size(); }
  Insets Border() const;

  Region Load(bool grayScale = false) const;
  // Unloads the pages that were drawn longest ago while too many are loaded. Called between frames.
  static void TrimPages();
  static size_t LoadedBytes();

  struct Data;

 private:
  const Data* data_ = nullptr;
};

}  // namespace engine
