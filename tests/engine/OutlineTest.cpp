#include "engine/text/Outline.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kSide = 12;

// Covered up to `edge` pixels from the left, on every row.
Outline::Coverage LeftPart(float edge) {
  Outline::Coverage shape{kSide, kSide, std::vector<float>(kSide * kSide)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) shape.values[y * kSide + x] = std::clamp(edge - static_cast<float>(x), 0.f, 1.f);
  }
  return shape;
}

// A pen of twice the radius traced along a straight edge covers each pixel by how far it passes into it.
TEST(Outline, GrowsAStraightEdgeByItsRadiusWithSoftEdges) {
  const struct {
    float edge, radius;
    std::vector<float> row;
  } cases[] = {
      {5, 2.5f, {1, 1, 1, 1, 1, 1, 1, 0.5f, 0, 0, 0, 0}},
      {5.5f, 2, {1, 1, 1, 1, 1, 1, 1, 0.5f, 0, 0, 0, 0}},
      {5, 0, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [edge, radius, row] : cases) {
    const Outline::Coverage grown = Outline::Grown(LeftPart(edge), radius);
    for (int y : {0, kSide / 2, kSide - 1}) {
      for (int x = 0; x < kSide; ++x) {
        EXPECT_NEAR(grown.values[y * kSide + x], row[x], 0.01f)
            << "edge " << edge << " radius " << radius << " x " << x;
      }
    }
  }
}

TEST(Outline, GrowsADotIntoARoundSpot) {
  Outline::Coverage dot{kSide, kSide, std::vector<float>(kSide * kSide)};
  dot.values[6 * kSide + 6] = 1;
  const Outline::Coverage grown = Outline::Grown(dot, 3);
  const auto at = [&](int x, int y) { return grown.values[y * kSide + x]; };
  EXPECT_EQ(at(6, 3), 1);
  EXPECT_EQ(at(9, 6), 1);
  // Along a diagonal a corner of the square would reach further than the spot.
  EXPECT_EQ(at(9, 9), 0);
  EXPECT_EQ(at(2, 6), 0);
  EXPECT_FLOAT_EQ(at(6, 6), 1);
}

}  // namespace
}  // namespace engine
