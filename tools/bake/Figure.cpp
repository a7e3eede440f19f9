/*
 * Renders a figure's sprites with librsvg into images of one common size, and finds where the
 * figure's origin lies in them. A box, if given, is the frame. Without one, a coarse pass finds a
 * rough frame, a second pass draws every sprite in it at full density, and all are cropped to the
 * union of their ink.
 */
#include "Figure.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

namespace bake {
namespace {

// How far from its pivot a trimmed figure may reach, and the units to a pixel of the rough picture that finds it.
constexpr int kReach = 1536;
constexpr int kProbeStep = 8;

Image Draw(const Figure& figure, const Figure::Sprite& sprite, const Box& view, int width, int height) {
  // The sprite's own "<svg" is cut off and written anew with a size and a view. Without "none",
  // librsvg would keep the proportions and leave margins where rounding has changed them.
  const std::string document =
      fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})", width, height,
                  view.x, view.y, view.width, view.height, std::string_view(sprite.svg).substr(std::strlen("<svg")));
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  Image image(width, height);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  if (!handle || !rsvg_handle_render_document(handle.get(), image.Paint().get(), &viewport, &error)) {
    throw std::runtime_error(fmt::format("{}: {}: {}", figure.where, sprite.name, error->message));
  }
  return image;
}

// A frame, in the figure's pixels from its pivot, that surely holds all its ink. It is found by drawing, because
// librsvg's own measure knows nothing of clipping.
Area RoughFrame(const Figure& figure) {
  // 2 * 1536 / 8 gives a picture of 384 pixels a side, with the pivot at 192.
  constexpr int kSide = 2 * kReach / kProbeStep;
  Area ink;
  for (const auto& sprite : figure.sprites) {
    const Area own = Draw(figure, sprite, {-kReach, -kReach, 2 * kReach, 2 * kReach}, kSide, kSide).Ink();
    if (own.empty()) throw std::runtime_error(fmt::format("{}: {} draws nothing", figure.where, sprite.name));
    ink = ink.Union(own);
  }
  // Ink at the very edge may go on beyond it, so its extent is unknown.
  if (ink.left == 0 || ink.top == 0 || ink.right == kSide || ink.bottom == kSide) {
    throw std::runtime_error(figure.where + ": the drawing is too large to trim; give it a data-box");
  }
  // At density 1.5, probe pixel 200 becomes (1600 - 1536) * 1.5 = 96.
  const auto pixel = [&](int probe) { return int(std::lround((probe * kProbeStep - kReach) * figure.density)); };
  // One probe pixel more on each side makes up for the coarse picture.
  return {pixel(ink.left - 1), pixel(ink.top - 1), pixel(ink.right + 1), pixel(ink.bottom + 1)};
}

void RenderBoxed(Figure& figure, const Box& box) {
  const auto pixels = [&](double units) { return std::max(1, int(std::lround(units * figure.density))); };
  for (auto& sprite : figure.sprites) sprite.image = Draw(figure, sprite, box, pixels(box.width), pixels(box.height));
  // A box from x = -20 with width 40 is 60 pixels wide at density 1.5, so the pivot is at 30.
  figure.pivotX = (0 - box.x) * pixels(box.width) / box.width;
  figure.pivotY = (0 - box.y) * pixels(box.height) / box.height;
}

void RenderTrimmed(Figure& figure) {
  const Area frame = RoughFrame(figure);
  const double unit = 1 / figure.density;
  const Box view{frame.left * unit, frame.top * unit, frame.width() * unit, frame.height() * unit};
  Area ink;
  for (auto& sprite : figure.sprites) {
    sprite.image = Draw(figure, sprite, view, frame.width(), frame.height());
    ink = ink.Union(sprite.image.Ink());
  }
  // One crop for all keeps the sprites aligned with each other and with the single pivot.
  for (auto& sprite : figure.sprites) sprite.image = sprite.image.Cropped(ink);
  // With frame.left = -96 and ink.left = 10, the pivot lies 86 pixels from the cropped edge.
  figure.pivotX = -frame.left - ink.left;
  figure.pivotY = -frame.top - ink.top;
}

}  // namespace

void Figure::Render() { box ? RenderBoxed(*this, *box) : RenderTrimmed(*this); }

}  // namespace bake
