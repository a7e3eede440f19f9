/*
 * Keeps a picture as one array of 32-bit pixels that Cairo draws into directly, and measures, cuts
 * out and copies rectangles of it.
 */
#include "Image.h"

#include <algorithm>

namespace bake {

Area Area::Union(const Area& other) const {
  // Lets a union grow from a default Area, whose zeros would otherwise stretch it to the corner
  // (0, 0).
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

std::string_view Image::bytes() const {
  return {reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(uint32_t)};
}

Image::Painter Image::Paint() {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                                 CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
  Painter painter(cairo_create(surface), cairo_destroy);
  // The context holds its own reference to the surface. The pixels still belong to this image,
  // which must outlive the painter.
  cairo_surface_destroy(surface);
  return painter;
}

Area Image::Ink() const {
  Area ink;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (pixels_[Index(x, y)] != 0) ink = ink.Union({x, y, x + 1, y + 1});
    }
  }
  return ink;
}

Image Image::Cropped(const Area& area) const {
  Image part(area.width(), area.height());
  for (int y = 0; y < area.height(); ++y) {
    std::copy_n(&pixels_[Index(area.left, area.top + y)], area.width(), &part.pixels_[part.Index(0, y)]);
  }
  return part;
}

void Image::Put(const Image& source, int x, int y, int extrusion) {
  // The target needs room for the border on every side, as Index checks nothing.
  for (int row = -extrusion; row < source.height_ + extrusion; ++row) {
    for (int column = -extrusion; column < source.width_ + extrusion; ++column) {
      // In a source 10 wide, column -1 reads pixel 0 and column 10 reads pixel 9.
      const size_t nearest =
          source.Index(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
      pixels_[Index(x + column, y + row)] = source.pixels_[nearest];
    }
  }
}

}  // namespace bake
