/*
 * Converts between window, screen and canvas, and saves frames as PNG files. All of it follows
 * from the window's size: Aspect holds the shape within its limits, ViewportWidth fits it into the
 * window, and the conversions pass through the canvas, whose origin is the middle in each space.
 */
#include "engine/render/Screen.h"

#include <cairo.h>

#include <stdexcept>

#include "engine/render/Gpu.h"
#include "engine/render/LoadingShare.h"
#include "engine/render/Stage.h"

namespace engine::Screen {
namespace {

constexpr float kShortest = 16.f / 9;
constexpr float kTallest = 21.f / 9;
constexpr float kPixelsPerUnit = kWidth / kCanvasWidth;

Vec2 windowSize{540, 960};
Insets unsafe;

float Aspect() { return std::clamp(windowSize.y / windowSize.x, kShortest, kTallest); }
// A window of 1000 by 800 is too wide, so its height decides: 450 by 800 with bars at the sides.
// One of 400 by 1200 keeps its width and shows 933 of its height.
float ViewportWidth() { return std::min(windowSize.x, windowSize.y / kShortest); }

}  // namespace

void Resize(int width, int height) {
  // At least one pixel each way, since Aspect divides by the width.
  windowSize = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 WindowSize() { return windowSize; }
Rect Viewport() { return Rect::Around(windowSize / 2, Vec2{1, Aspect()} * ViewportWidth()); }
float PixelsPerCanvasUnit() { return ViewportWidth() / kCanvasWidth; }

Vec2 Size() { return {kWidth, std::round(kWidth * Aspect())}; }
Vec2 CanvasSize() { return Size() / kPixelsPerUnit; }
Vec2 ToCanvas(Vec2 screenPoint) { return (screenPoint - Size() / 2) / kPixelsPerUnit; }
Vec2 FromCanvas(Vec2 canvasPoint) { return canvasPoint * kPixelsPerUnit + Size() / 2; }

Vec2 FromWindow(Vec2 windowPoint) {
  // Window pixels count downwards, hence the change of sign in y.
  return FromCanvas((windowPoint - windowSize / 2) * Vec2{1, -1} / PixelsPerCanvasUnit());
}

Vec2 ToWindow(Vec2 screenPoint) { return ToCanvas(screenPoint) * Vec2{1, -1} * PixelsPerCanvasUnit() + windowSize / 2; }

Rect SafeRect() { return unsafe.Shrink({{}, Size()}); }
void SetUnsafeInsets(Insets insets) { unsafe = insets; }

void Capture(const std::filesystem::path& file) {
  // A picture of the screen shows all of it.
  const bool shared = LoadingShare::Sharing();
  // While sharing is off, Take grants everything.
  LoadingShare::Share(false);
  Stage::Draw();
  LoadingShare::Share(shared);
  SaveLastFrame(file);
}

void SaveLastFrame(const std::filesystem::path& file) {
  Bitmap picture = Gpu::ReadPixels();
  // The surface borrows the bitmap's memory, so the picture must outlive it. RGB24 ignores the top
  // byte, which leaves the alpha out.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_RGB24,
                                          picture.width, picture.height, picture.width * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine::Screen
