/*
 * Reads a PNG with Cairo, resamples it once in the constructor to the pixels it will cover on the
 * screen, and draws the resulting texture.
 */
#include "engine/ui/Photo.h"

#include <cairo.h>

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Vec2 SizeOf(const Surface& surface) {
  return {static_cast<float>(cairo_image_surface_get_width(surface.get())),
          static_cast<float>(cairo_image_surface_get_height(surface.get()))};
}

// The graphics card would drop pixels, where Cairo averages them.
Texture Resampled(const Surface& source, Vec2 pixels) {
  const int width = std::max(static_cast<int>(pixels.x), 1);
  const int height = std::max(static_cast<int>(pixels.y), 1);
  const Surface target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  cairo_t* pen = cairo_create(target.get());
  cairo_scale(pen, pixels.x / SizeOf(source).x, pixels.y / SizeOf(source).y);
  cairo_set_source_surface(pen, source.get(), 0, 0);
  cairo_paint(pen);
  cairo_destroy(pen);
  // Cairo may hold back drawing until a flush, so this must come before the pixels are read.
  cairo_surface_flush(target.get());
  return {width, height, reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(target.get()))};
}

}  // namespace

Photo::Photo(const std::filesystem::path& file, Vec2 box) {
  const Surface source(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  // On failure Cairo returns a surface in an error state, not null; texture_ then stays empty and
  // Draw does nothing.
  if (cairo_surface_status(source.get()) != CAIRO_STATUS_SUCCESS) return;
  const Vec2 own = SizeOf(source);
  // A picture of 400 by 200 in a box of 100 by 100 takes the smaller ratio, 0.25, and becomes 100
  // by 50.
  size_ = own * std::min(box.x / own.x, box.y / own.y);
  texture_ = Resampled(source, size_ * Screen::PixelsPerCanvasUnit());
}

void Photo::Draw(Painter& painter, const Rect& rect) {
  if (texture_) painter.Quad({&*texture_, {{0, 1}, {1, 0}}}, rect, color);
}

}  // namespace engine
