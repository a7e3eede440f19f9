/*
 * Provides the engine's plane geometry and colour arithmetic as small value types. Vec2 serves for
 * points, sizes and fractions alike, so Rect can do its work component by component. Insets
 * shrinks a Rect, and Affine carries points and rectangles from one space to another. Because y
 * points up, min is the lower left corner of a Rect and max the upper right.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

// t is not clamped, so values outside 0 to 1 run on past the ends: Lerp(10, 20, 1.5) is 25.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// A point or a direction. The game is flat, and y points up everywhere.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Multiplies component by component and is no dot product. Rect::At needs this to apply a
  // separate fraction to each side.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Of length 1, or zero when the vector is too short to have a direction.
  Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
// The unit vector at an angle, counter-clockwise from the right.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  // Returning the target itself within reach avoids overshooting and, for a step of zero or more,
  // a division by a zero distance. From (0, 0) to (10, 0) with step 4 the stops are x = 4, 8 and
  // 10.
  return distance <= step ? to : Lerp(from, to, step / distance);
}

// An upright rectangle; its edges belong to it.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // The point at a fraction of each side: (0, 0) is the lower left corner.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // Also true of an inverted rectangle, with max below min, which Intersection returns for two
  // that lie apart.
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // The comparisons are strict, so sharing just an edge does not count: 0 to 1 and 1 to 2 do not
  // overlap, although Contains accepts 1 in both.
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  // Needs min to be no greater than max on both axes, since std::clamp is undefined otherwise.
  constexpr Vec2 Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
  constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  // Spans of 0 to 2 and 5 to 8 give 5 to 2, so check Empty before using the result.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  // An empty rectangle is not skipped: joining with a default Rect stretches the result to the
  // origin.
  constexpr Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// A width for each side of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  // The bottom inset raises min and the top inset lowers max. Insets wider than the rectangle turn
  // it inside out, which Empty reports.
  constexpr Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

// Scale, rotation and translation as one map of the plane.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The y axis is the x direction turned a quarter counter-clockwise. At 90 degrees with scale
    // (2, 3), the point (1, 0) goes to (0, 2) and (0, 1) to (-3, 0).
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  constexpr Vec2 operator*(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // The inner map is applied first: (outer * inner) * p equals outer * (inner * p), so the order
  // of the factors matters.
  constexpr Affine operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            *this * inner.origin};
  }
  // The factor by which areas grow: 6 for scale (2, 3), negative for a mirrored map and zero for
  // one flattened to a line or point.
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // Something scaled to nothing has no inverse; its translation alone is undone.
  constexpr Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {.origin = -origin};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse's origin is still zero here, so the product goes through the axes alone. With
    // scale 2 and origin (6, 0) it gives (3, 0), and the new origin is (-3, 0): 10 then maps back
    // to 5 - 3 = 2.
    inverse.origin = -(inverse * origin);
    return inverse;
  }

  // The upright rectangle around a mapped one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2;
    // Adding the absolute shares of both axes gives the half size without mapping four corners. A
    // 2 by 2 square turned by 45 degrees reaches about 1.41 each way.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return Rect::Around(*this * rect.Center(), reach * 2);
  }
};

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xRRGGBB: 0xff8000 gives red 1, green about 0.5 and blue 0. Higher bits are masked off,
  // so opacity comes only from alpha.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

// Opacity is blended like the other channels, and t is again not clamped.
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
