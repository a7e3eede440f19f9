#pragma once

#include <span>

#include "engine/render/Gpu.h"
#include "engine/render/Sprite.h"

namespace engine {

class Batcher;

// How a picture fills a rectangle.
enum class DrawMode {
  Simple,     // Undistorted.
  Stretched,  // All of it, to the rectangle's shape.
  Sliced,     // The borders keep their size, and shrink only where they would not fit.
  Tiled,      // Repeated from the top left.
};

// What a renderer paints with: it carries the node's place on the window, its opacity and its clipping.
class Painter {
 public:
  Painter(Batcher& batcher, const Affine& toWindow, const Rect& clip, float alpha, float artUnit)
      : batcher_(batcher), toWindow_(toWindow), clip_(clip), alpha_(alpha), artUnit_(artUnit) {}

  // The length of one unit of art in the node's space: 1 in the interface.
  float artUnit() const { return artUnit_; }
  const Affine& toWindow() const { return toWindow_; }
  bool Shows(const Rect& rect) const { return toWindow_.Bounds(rect).Overlaps(clip_); }

  Painter Transformed(const Affine& inner) const { return {batcher_, toWindow_ * inner, clip_, alpha_, artUnit_}; }
  // For pictures that are laid out in units of art, wherever they are.
  Painter InArtUnits() const { return {batcher_, toWindow_, clip_, alpha_, 1}; }
  Painter Clipped(const Rect& rect) const {
    return {batcher_, toWindow_, clip_.Intersection(toWindow_.Bounds(rect)), alpha_, artUnit_};
  }

  void Picture(Sprite sprite, const Rect& rect, Color color, DrawMode mode = DrawMode::Stretched,
               bool grayScale = false) const;
  // The part of a picture that a clock's hand sweeps from the top in that fraction of a turn.
  void Sector(Sprite sprite, const Rect& rect, Color color, float fraction) const;
  void Quad(const TextureRegion& region, const Rect& rect, Color color) const;
  // A printed picture, such as a label, with its top left on a whole pixel so that it stays crisp.
  void Print(const TextureRegion& region, Vec2 topLeft, Vec2 size, float alpha) const;

 private:
  void Slices(const TextureRegion& region, Sprite sprite, const Rect& rect, Color color) const;
  void Tiles(const TextureRegion& region, Vec2 tile, const Rect& rect, Color color) const;
  // The corners are fractions of the rectangle, and of the region.
  void Polygon(const TextureRegion& region, const Rect& rect, std::span<const Vec2> corners, Color color) const;

  Batcher& batcher_;
  Affine toWindow_;
  Rect clip_;
  float alpha_;
  float artUnit_;
};

}  // namespace engine
