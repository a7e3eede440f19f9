#include "engine/text/Outline.h"

#include <algorithm>
#include <cmath>

namespace engine::Outline {
namespace {

// Every pixel near enough to be touched by a disc of the radius around a pixel of the shape, row by row: each row is
// a run of pixels centred under the disc's centre, with the distance of each from it.
struct DiscRow {
  int dy;
  std::vector<float> distances;

  int Reach() const { return static_cast<int>(distances.size()) / 2; }
};

std::vector<DiscRow> DiscOf(float radius) {
  const int most = static_cast<int>(std::ceil(radius + 1));
  std::vector<DiscRow> disc;
  for (int dy = -most; dy <= most; ++dy) {
    DiscRow row{dy, {}};
    for (int dx = -most; dx <= most; ++dx) {
      const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
      if (distance < radius + 1) row.distances.push_back(distance);
    }
    if (!row.distances.empty()) disc.push_back(std::move(row));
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

// What one pixel of the edge, as far inside as `inside`, covers of a row of the disc around it.
void Cover(float* row, const float* distances, int count, float inside) {
  for (int i = 0; i < count; ++i) row[i] = std::max(row[i], std::min(1.f, inside - distances[i]));
}

}  // namespace

// A pixel of the shape is taken as a point at its centre, as far inside the edge as it is covered beyond half. So a
// pixel at a distance from it is covered by how far the grown edge passes beyond the near side of that pixel.
Coverage Grown(const Coverage& shape, float radius) {
  Coverage grown = shape;
  if (radius <= 0) return grown;
  const std::vector<DiscRow> disc = DiscOf(radius);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const float covered = shape.values[static_cast<size_t>(y) * shape.width + x];
      if (covered <= 0 || !OnEdge(shape, x, y)) continue;
      for (const DiscRow& row : disc) {
        const int py = y + row.dy;
        if (py < 0 || py >= shape.height) continue;
        const int from = std::max(x - row.Reach(), 0);
        const int to = std::min(x + row.Reach(), shape.width - 1);
        Cover(&grown.values[static_cast<size_t>(py) * shape.width + from],
              &row.distances[static_cast<size_t>(from - (x - row.Reach()))], to - from + 1, radius + covered);
      }
    }
  }
  return grown;
}

}  // namespace engine::Outline
