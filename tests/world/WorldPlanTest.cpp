/*
 * Checks the world plan as a map: that straight walks between bounds meet no wall or water, that
 * fixed places lie where the rules expect them, and that bad rows are reported. IsBlocked rebuilds
 * the obstacles from the scenery pieces, IsClear samples straight lines against it, and the tests
 * feed it neighbouring stops of the routes that characters take. Moving a piece or a bound in the
 * plan can therefore fail a walk here.
 */
#include "world/WorldPlan.h"

#include <gmock/gmock.h>

#include <fstream>

#include "world/EntityBound.h"

namespace {

using engine::Rect;
using engine::Vec2;

// The walls, the stream and the sea, from the pieces that draw them.
bool IsBlocked(Vec2 point) {
  // The sides that the scenery leaves to the sprites.
  constexpr float kWallHeight = 3.7f;
  // Narrower or lower than the pieces that draw them, these sizes stand in for the drawn ones: a
  // stream blocks 2 units across whatever the width of its piece, but over its full length.
  constexpr float kStreamWidth = 2;
  constexpr Vec2 kBridgeDeck{3.3f, 1.4f};

  // Collected over all pieces instead of returned at the first hit, because a bridge further down
  // the list may still open the point. A bridge deck wins whatever the order of the pieces.
  bool blocked = false;
  for (const WorldPlan::Piece& piece : WorldPlan::Get().scenery) {
    const std::string& sprite = piece.sprites.front();
    const auto covers = [&](Vec2 size) { return Rect::Around(piece.position, size).Contains(point); };
    if (sprite == "scenery_bridge" && covers(kBridgeDeck)) return false;
    if (sprite == "scenery_beam" || sprite == "scenery_sea") blocked |= covers(piece.size);
    if (sprite.ends_with("_wall")) blocked |= covers({piece.size.x, kWallHeight});
    if (sprite == "scenery_stream") blocked |= covers({kStreamWidth, piece.size.y});
  }
  return blocked;
}

// Walks between the corners of two rectangles: the worst that their random points can do.
bool IsClear(const Rect& from, const Rect& to) {
  constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
  for (const Vec2 start : kCorners) {
    // Four starts by four ends make 16 walks. With a step of 0.2, a straight crossing of the 2
    // unit stream is sampled about ten times, so it cannot be stepped over.
    for (const Vec2 end : kCorners) {
      for (Vec2 at = from.At(start); at != to.At(end); at = MoveTowards(at, to.At(end), 0.2f)) {
        if (IsBlocked(at)) return false;
      }
    }
  }
  return true;
}

TEST(WorldPlan, WalksCrossDoorwaysAndBridgesButNoWallOrWater) {
  const std::vector<std::vector<std::string>> walks{
      {"main", "bridge_1", "lab"},
      {"bridge_1", "bridge_2_right"},
      {"main", "bridge_2_right", "bridge_2_left", "water_pool_corner", "park"},
      {"bridge_2_left", "water_pool_2_corner", "park_2"},
      {"main", "bridge_3", "bridge_4", "beach"},
      {"bridge_4", "penguin"},
  };
  for (const auto& walk : walks) {
    // Starts at 1 because each leg joins a stop to the one before it; three stops make two legs.
    for (size_t leg = 1; leg < walk.size(); ++leg) {
      EXPECT_TRUE(IsClear(EntityBound::Find(walk[leg - 1]).rect, EntityBound::Find(walk[leg]).rect))
          << walk[leg - 1] << " to " << walk[leg];
    }
  }

  // A rectangle without size has all its corners in one point, so walks from it begin at exactly
  // that spot.
  const Rect door = Rect::Around({0.158f, 3}, {});
  EXPECT_TRUE(IsClear(Rect::Around({0.158f, 36.03f}, {}), door));
  for (const char* key : {"main", "sales_person", "math_man", "bridge_1", "bridge_2_right", "bridge_3"}) {
    EXPECT_TRUE(IsClear(door, EntityBound::Find(key).rect)) << key;
  }
  // The counter-check: the straight way from main to park has to be blocked. Without it, the
  // checks above would also pass if IsBlocked found no obstacles at all.
  EXPECT_FALSE(IsClear(EntityBound::Main().rect, EntityBound::Park().rect));
}

TEST(WorldPlan, ThePlacesThatTheRulesNameLieInsideTheirBoundsAndClearOfWalls) {
  struct Place {
    const char* who;
    Vec2 point;
    const char* bound;
  };
  for (const Place& place : std::vector<Place>{
           {"the first customer", {0.158f, 0.03f}, "main"},
           {"a dog's hall spot", {-5, -5.7f}, "main"},
           {"a dog's hall spot", {5, 0.3f}, "main"},
           {"the sales person", {1.97f, 2}, "sales_person"},
           {"the sheep", {5.04f, -6.38f}, "main"},
           {"the math man", {-4.93f, -5.5f}, "math_man"},
       }) {
    EXPECT_TRUE(EntityBound::Find(place.bound).IsInBound(place.point)) << place.who;
    EXPECT_FALSE(IsBlocked(place.point)) << place.who;
  }

  // Each area lies wholly in the view of its own screen.
  constexpr Vec2 kView{13.5f, 24};
  for (const auto& [area, stop] : std::vector<std::pair<const char*, Vec2>>{{"main", {0, 0}},
                                                                            {"lab", {16.5f, 0}},
                                                                            {"park", {-17.55f, 0}},
                                                                            {"park_2", {-17.55f, 0}},
                                                                            {"beach", {0, -25.5f}}}) {
    // The intersection equals the area only if nothing of it sticks out. For the stop at x -17.55
    // the view reaches from -24.3 to -10.8.
    EXPECT_EQ(Rect::Around(stop, kView).Intersection(EntityBound::Find(area).rect), EntityBound::Find(area).rect)
        << area;
  }
}

TEST(WorldPlan, ABadRowIsReportedWithItsLine) {
  // The process id keeps test runs at the same time out of each other's folder.
  const auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("world-plan-{}", getpid());
  std::filesystem::create_directories(folder);
  // A bound given twice, a kind that is not known and a prop on a screen that is not known.
  for (const char* row : {"bound\tmain", "pond\tmain", "prop\t4\tattic"}) {
    std::ofstream(folder / "plan.tsv") << "kind\tkey\tscreen\nbound\tmain\n" << row << "\n";
    // The braces matter: WorldPlan(folder); would declare a new variable called folder instead of
    // loading the plan.
    EXPECT_THAT([&] { WorldPlan{folder}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("plan.tsv:3")));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
