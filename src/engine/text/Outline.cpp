#include "engine/text/Outline.h"

#include <algorithm>
#include <cmath>

namespace engine::Outline {
namespace {

struct Reach {
  int dx;
  int dy;
  float distance;
};

// Every pixel near enough to be touched by a disc of the radius around a pixel of the shape.
std::vector<Reach> DiscOf(float radius) {
  const int most = static_cast<int>(std::ceil(radius + 1));
  std::vector<Reach> disc;
  for (int dy = -most; dy <= most; ++dy) {
    for (int dx = -most; dx <= most; ++dx) {
      const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
      if (distance < radius + 1) disc.push_back({dx, dy, distance});
    }
  }
  return disc;
}

// Inside the shape, growing reaches no further than it does from the edge.
bool OnEdge(const Coverage& shape, int x, int y) {
  const auto at = [&](int px, int py) {
    const bool inside = px >= 0 && py >= 0 && px < shape.width && py < shape.height;
    return inside ? shape.values[static_cast<size_t>(py) * shape.width + px] : 0.f;
  };
  return at(x, y) < 1 || at(x - 1, y) < 1 || at(x + 1, y) < 1 || at(x, y - 1) < 1 || at(x, y + 1) < 1;
}

}  // namespace

// A pixel of the shape is taken as a point at its centre, as far inside the edge as it is covered beyond half. So a
// pixel at a distance from it is covered by how far the grown edge passes beyond the near side of that pixel.
Coverage Grown(const Coverage& shape, float radius) {
  Coverage grown = shape;
  if (radius <= 0) return grown;
  const std::vector<Reach> disc = DiscOf(radius);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const float covered = shape.values[static_cast<size_t>(y) * shape.width + x];
      if (covered <= 0 || !OnEdge(shape, x, y)) continue;
      for (const Reach& reach : disc) {
        const int px = x + reach.dx;
        const int py = y + reach.dy;
        if (px < 0 || py < 0 || px >= shape.width || py >= shape.height) continue;
        float& value = grown.values[static_cast<size_t>(py) * shape.width + px];
        value = std::max(value, std::min(1.f, radius + covered - reach.distance));
      }
    }
  }
  return grown;
}

}  // namespace engine::Outline
