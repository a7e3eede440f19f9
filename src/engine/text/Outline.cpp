#include "engine/text/Outline.h"

#include <algorithm>
#include <cmath>

namespace engine::Outline {
namespace {

// Every pixel near enough to be touched by a disc of the radius around a pixel of the shape: row by row, the distance
// of each pixel of a row from the centre, where `reach` pixels lie on either side of it.
struct Disc {
  int most = 0;
  std::vector<int> reach;
  std::vector<std::vector<float>> distances;

  explicit Disc(float radius) : most(static_cast<int>(std::ceil(radius + 1))) {
    for (int dy = -most; dy <= most; ++dy) {
      std::vector<float>& row = distances.emplace_back();
      int across = -1;
      for (int dx = -most; dx <= most; ++dx) {
        const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
        if (distance < radius + 1) across = std::max(across, dx);
      }
      for (int dx = -across; dx <= across; ++dx)
        row.push_back(std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
      reach.push_back(across);
    }
  }
};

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
  const Disc disc(radius);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const float covered = shape.values[static_cast<size_t>(y) * shape.width + x];
      if (covered <= 0 || !OnEdge(shape, x, y)) continue;
      for (int row = 0; row < std::ssize(disc.reach); ++row) {
        const int py = y + row - disc.most;
        const int reach = disc.reach[static_cast<size_t>(row)];
        if (py < 0 || py >= shape.height || reach < 0) continue;
        const int from = std::max(x - reach, 0);
        const int to = std::min(x + reach, shape.width - 1);
        if (from > to) continue;
        Cover(&grown.values[static_cast<size_t>(py) * shape.width + from],
              &disc.distances[static_cast<size_t>(row)][static_cast<size_t>(from - (x - reach))], to - from + 1,
              radius + covered);
      }
    }
  }
  return grown;
}

}  // namespace engine::Outline
