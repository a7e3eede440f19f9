#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Prefetch.h"

namespace engine {

struct TextureRegion;

// A baked picture, or none. It is a small value; its pixels are loaded when it is drawn.
class Sprite {
 public:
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

  // Where to draw it from in this frame.
  TextureRegion Load(bool grayScale = false) const;

  bool Loaded(bool grayScale = false) const;
  // Whether it may be drawn in this frame: it is loaded, or its turn has come (LoadingShare).
  bool HasItsTurn(bool grayScale = false) const;
  void Prefetch() const { engine::Prefetch(data_, kDrawnLines); }

  struct Data;
  // What drawing reads of a picture's record.
  static constexpr size_t kDrawnLines = 2;

 private:
  const Data* data_ = nullptr;
};

}  // namespace engine
