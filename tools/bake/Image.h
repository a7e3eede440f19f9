#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace bake {

// A rectangle of pixels; right and bottom lie just outside it.
struct Area {
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return width() <= 0; }
  Area Union(const Area& other) const;

  int left = 0, top = 0, right = 0, bottom = 0;
};

// Pixels in Cairo's premultiplied ARGB32, row after row. A new image is transparent.
class Image {
 public:
  using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

  Image() = default;
  Image(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  std::string_view bytes() const;

  // A Cairo context that draws into these pixels.
  Painter Paint();
  // The smallest area that holds every pixel that is not transparent.
  Area Ink() const;
  Image Cropped(const Area& area) const;
  // Copies the source to (x, y), and repeats its edge pixels `extrusion` times around it.
  void Put(const Image& source, int x, int y, int extrusion = 0);

 private:
  size_t Index(int x, int y) const { return size_t(y) * width_ + x; }

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace bake
