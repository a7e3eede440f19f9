/*
 * Turns pictures into convex outlines in window pixels and hands them to the batcher. Picture
 * picks a way to fill the rectangle, and it, Slices, Tiles and Print all end in Quad; Quad and
 * Sector end in Polygon, which places the corners, multiplies the colour by its alpha and cuts off
 * what lies outside the clip. Rectangles come in the node's space, while the clip is in window
 * pixels.
 */
#include "engine/render/Painter.h"

#include <array>
#include <cmath>

#include "engine/render/Batcher.h"

namespace engine {
namespace {

// A quad cut by four edges has at most eight corners.
struct Outline {
  std::array<Vertex, 8> corners;
  size_t count = 0;

  // A corner beyond the eighth is dropped rather than written past the array.
  void Add(const Vertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
};

// Keeps the side on which `inside` is not negative.
template <class Inside>
Outline Cut(const Outline& outline, Inside inside) {
  // Walks the edges in order, so the kept corners go round the same way as before. An outline with
  // no corners yields none.
  Outline kept;
  for (size_t i = 0; i < outline.count; ++i) {
    const Vertex& from = outline.corners[i];
    const Vertex& to = outline.corners[(i + 1) % outline.count];
    const float a = inside(from.position);
    const float b = inside(to.position);
    if (a >= 0) kept.Add(from);
    // Only an edge whose ends lie on different sides is cut, so a - b below cannot be zero. With a
    // = 3 and b = -1 the crossing lies 3 / 4 of the way along. Its colour is that of `from`, which
    // serves because Polygon gives every corner the same one.
    if ((a >= 0) == (b >= 0)) continue;
    Vertex crossing = from;
    crossing.position = Lerp(from.position, to.position, a / (a - b));
    crossing.uv = Lerp(from.uv, to.uv, a / (a - b));
    kept.Add(crossing);
  }
  return kept;
}

// Each cut of a convex outline adds at most one corner, so four cuts take a quad from four to
// eight.
Outline ClipTo(Outline outline, const Rect& clip) {
  outline = Cut(outline, [&](Vec2 p) { return p.x - clip.min.x; });
  outline = Cut(outline, [&](Vec2 p) { return clip.max.x - p.x; });
  outline = Cut(outline, [&](Vec2 p) { return p.y - clip.min.y; });
  return Cut(outline, [&](Vec2 p) { return clip.max.y - p.y; });
}

// The smaller ratio wins, so the whole picture fits: 100 by 50 in a rectangle of 200 by 200
// becomes 200 by 100, in the middle.
Rect Fit(Vec2 size, const Rect& rect) {
  return Rect::Around(rect.Center(), size * std::min(rect.Size().x / size.x, rect.Size().y / size.y));
}

}  // namespace

void Painter::Picture(Sprite sprite, const Rect& rect, Color color, DrawMode mode, bool grayScale) const {
  // Asked before it is loaded, so that what lies off screen costs no memory.
  if (!sprite || rect.Empty() || color.a <= 0 || !Shows(rect) || !sprite.HasItsTurn(grayScale)) return;
  const TextureRegion region = sprite.Load(grayScale);
  switch (mode) {
    case DrawMode::Simple: return Quad(region, Fit(sprite.Size(), rect), color);
    case DrawMode::Stretched: return Quad(region, rect, color);
    case DrawMode::Sliced: return Slices(region, sprite, rect, color);
    case DrawMode::Tiled: return Tiles(region, sprite.Size() * artUnit_, rect, color);
  }
}

// Cuts picture and rectangle into three by three cells, so that the corners keep their shape while
// the edges and the middle stretch.
void Painter::Slices(const TextureRegion& region, Sprite sprite, const Rect& rect, Color color) const {
  const Insets border = sprite.Border();
  const Vec2 total = border.Total();
  // One factor serves both axes, or the corners would be distorted. Borders of 20 on the left and
  // right of a rectangle 30 wide, with an art unit of 1, give 0.75: each takes 15 and nothing is
  // left between them.
  float factor = artUnit_;
  if (total.x > 0) factor = std::min(factor, rect.Size().x / total.x);
  if (total.y > 0) factor = std::min(factor, rect.Size().y / total.y);

  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  const Vec2 perUnit{1 / sprite.Size().x, 1 / sprite.Size().y};
  const std::array edges{rect.min, rect.min + low * factor, rect.max - high * factor, rect.max};
  const std::array uvs{region.uv.min, region.uv.At(low * perUnit), region.uv.At(Vec2{1, 1} - high * perUnit),
                       region.uv.max};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      Quad({region.texture, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}},
           {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, color);
    }
  }
}

void Painter::Tiles(const TextureRegion& region, Vec2 tile, const Rect& rect, Color color) const {
  // Only tiles that reach into the clip are drawn, so a large area of which little shows costs
  // little.
  const Rect shown = rect.Intersection(toWindow_.Inverse().Bounds(clip_));
  // Starts on the grid that is counted from the rectangle's top left, so the pattern stays put
  // while the clip moves. With the rectangle at 0, tiles 10 wide and the first visible point at
  // 37, it starts at 30.
  const float firstLeft = rect.min.x + std::floor((shown.min.x - rect.min.x) / tile.x) * tile.x;
  const float firstTop = rect.max.y - std::floor((rect.max.y - shown.max.y) / tile.y) * tile.y;
  for (float top = firstTop; top > shown.min.y; top -= tile.y) {
    for (float left = firstLeft; left < shown.max.x; left += tile.x) {
      const Rect cell = rect.Intersection({{left, top - tile.y}, {left + tile.x, top}});
      // A tile cut short by the rectangle shows its left and upper part: 4 of 10 units across
      // takes 0.4 of the region.
      const Rect uv{region.uv.At({0, 1 - cell.Size().y / tile.y}), region.uv.At({cell.Size().x / tile.x, 1})};
      Quad({region.texture, uv}, cell, color);
    }
  }
}

void Painter::Sector(Sprite sprite, const Rect& rect, Color color, float fraction) const {
  if (!sprite || !Shows(rect) || !sprite.HasItsTurn()) return;
  // Stretches the hand until its longer component is one half, which puts its tip on the edge of
  // the unit square. An eighth of a turn ends in the upper right corner.
  const auto onEdge = [](float turn) {
    const Vec2 hand = Direction(90 - 360 * turn);
    return Vec2{0.5f, 0.5f} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
  };
  // The square's corners lie at odd eighths of a turn, so no triangle spans one and each outer
  // side runs along the edge. A fraction of 0.3 gives triangles up to 0.125, 0.25 and 0.3.
  constexpr float kEighth = 0.125f;
  for (float from = 0; from < Clamp01(fraction); from += kEighth) {
    const std::array corners{Vec2{0.5f, 0.5f}, onEdge(from), onEdge(std::min(from + kEighth, fraction))};
    Polygon(sprite.Load(), rect, corners, color);
  }
}

void Painter::Quad(const TextureRegion& region, const Rect& rect, Color color) const {
  static constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  if (!rect.Empty()) Polygon(region, rect, kCorners, color);
}

void Painter::Print(const TextureRegion& region, Vec2 topLeft, Vec2 size, float alpha) const {
  const Vec2 pixel = toWindow_ * topLeft;
  // Goes back to the node's space because Polygon applies toWindow_ again, which then lands on the
  // rounded pixel.
  const Vec2 corner = toWindow_.Inverse() * Vec2{std::round(pixel.x), std::round(pixel.y)};
  Quad(region, {corner - Vec2{0, size.y}, corner + Vec2{size.x, 0}}, Color().WithAlpha(alpha));
}

void Painter::Polygon(const TextureRegion& region, const Rect& rect, std::span<const Vec2> corners, Color color) const {
  const Rect bounds = toWindow_.Bounds(rect);
  if (!bounds.Overlaps(clip_)) return;

  const float alpha = Clamp01(color.a * alpha_);
  // Multiplies by alpha, as the blend mode of the textures expects: full red at half alpha becomes
  // red 128 and alpha 128.
  const auto byte = [&](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * alpha * 255)); };
  Vertex vertex{{}, byte(color.r), byte(color.g), byte(color.b), byte(1), {}};
  // Spelt out, because min + size need not equal max, and neighbours must meet exactly.
  const auto along = [](float from, float to, float t) { return t == 1 ? to : Lerp(from, to, t); };
  Outline outline;
  for (const Vec2 corner : corners) {
    vertex.position =
        toWindow_ * Vec2{along(rect.min.x, rect.max.x, corner.x), along(rect.min.y, rect.max.y, corner.y)};
    vertex.uv = region.uv.At(corner);
    outline.Add(vertex);
  }
  // What lies wholly inside skips the cutting. A turned shape may have bounds that touch the clip
  // though it does not itself, and then no corners are left.
  if (!clip_.Contains(bounds.min) || !clip_.Contains(bounds.max)) outline = ClipTo(outline, clip_);
  batcher_.Add(*region.texture, std::span(outline.corners).first(outline.count));
}

}  // namespace engine
