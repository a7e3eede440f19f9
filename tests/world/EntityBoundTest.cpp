/*
 * Checks the rectangles that bound the places of the world: which points they hold, how they clamp
 * and draw points, and which junctions lie on a route between two of them. The first case builds a
 * bound of its own, the others look up the shared ones by key. Random points are drawn by the
 * hundred, so that a rule broken only now and then is likely to show.
 */
#include "world/EntityBound.h"

#include <gmock/gmock.h>

using engine::Vec2;

TEST(EntityBound, HoldsItsEdgesAndPushesPointsOutToACorner) {
  const EntityBound bound("yard", {{0, 0}, {4, 2}});
  EXPECT_TRUE(bound.IsInBound({4, 2}));
  EXPECT_FALSE(bound.IsInBound({4.001f, 2}));
  EXPECT_EQ(bound.Clamp({9, 1}), (Vec2{4, 1}));
  // Each axis is judged by itself: a value inside goes to the nearer edge, one already outside
  // stays. So {1, 0.5} ends at {0, 0}, the exact middle {2, 1} at the upper corner, and {-3, 1.5}
  // keeps its x while y moves to 2.
  EXPECT_EQ(bound.ClampToOutsideBound({1, 0.5f}), (Vec2{0, 0}));
  EXPECT_EQ(bound.ClampToOutsideBound({2, 1}), (Vec2{4, 2}));
  EXPECT_EQ(bound.ClampToOutsideBound({-3, 1.5f}), (Vec2{-3, 2}));
}

TEST(EntityBound, PointsOfTheLabKeepOutOfTheRatHoles) {
  const EntityBound& lab = EntityBound::Lab();
  const EntityBound& hole = EntityBound::Find("rat_5");
  // The lab's Clamp also pushes points out of a hole; one just below the middle on both axes lands
  // on the hole's lowest corner.
  EXPECT_EQ(lab.Clamp(hole.Center() - Vec2{0.1f, 0.1f}), hole.rect.min);
  for (int draw = 0; draw < 500; ++draw) {
    const Vec2 point = lab.Random();
    ASSERT_TRUE(lab.IsInBound(point));
    for (int rat = 1; rat <= 6; ++rat) {
      // The hole is shrunk by 0.001, because a point on its very edge is allowed.
      ASSERT_FALSE(EntityBound::Find(fmt::format("rat_{}", rat)).rect.Grown(-0.001f).Contains(point));
    }
  }
}

TEST(EntityBound, RoutesPassTheJunctionsInOrder) {
  const std::vector<std::array<std::string, 3>> cases{
      {"main", "main", ""},
      {"main", "clam", ""},
      {"clam", "main", ""},
      {"main", "beach", "bridge_3 bridge_4 "},
      {"lab", "lab", "bridge_1 "},
      {"lab", "beach", "bridge_1 "},
      {"lab", "park", "bridge_1 bridge_2_right bridge_2_left water_pool_corner "},
      {"park", "main", "water_pool_corner bridge_2_left bridge_2_right "},
      {"park", "park", "water_pool_corner "},
      {"park_2", "park", "water_pool_2_corner water_pool_corner "},
      {"park_2", "lab", "water_pool_2_corner bridge_2_left bridge_2_right bridge_1 "},
      {"park_2", "beach", "water_pool_2_corner "},
      {"beach", "lab", "bridge_4 bridge_3 "},
  };
  for (const auto& [start, end, expected] : cases) {
    std::string route;
    for (const auto* junction : EntityBound::Route(EntityBound::Find(start), EntityBound::Find(end))) {
      // A space follows each key, the last one too, so an empty string means a route without
      // junctions.
      route += junction->key + " ";
    }
    EXPECT_EQ(route, expected) << start << " to " << end;
  }
}

// Restored pickups are clamped into their closest bound, which must not move them.
TEST(EntityBound, EveryPointOfAnAreaLiesInItsClosestBound) {
  for (const char* area : {"main", "lab", "park", "park_2", "beach", "clam"}) {
    for (int draw = 0; draw < 200; ++draw) {
      const Vec2 point = EntityBound::Find(area).Random();
      ASSERT_TRUE(EntityBound::GetClosestBound(point).rect.Grown(0.001f).Contains(point)) << area;
    }
  }
  EXPECT_THROW(EntityBound::Find("attic"), std::out_of_range);
}
