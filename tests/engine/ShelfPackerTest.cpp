/*
 * Fills a 512 by 512 packer with random rectangles, giving one back at random when a request finds
 * no room, and checks each new place against the edges and the places still held. At the end all
 * of them go back, and a request for the full square must succeed, so freed room has to join up
 * again.
 */
#include "engine/render/ShelfPacker.h"

#include <gtest/gtest.h>

#include "engine/base/Random.h"

using namespace engine;

TEST(ShelfPacker, PlacesNeverOverlapAndAllRoomComesBack) {
  constexpr int kSide = 512;
  Random::Seed(1);
  ShelfPacker packer(kSide, kSide);
  // Kept with the height asked for, which the overlap check needs beside the place's own x, y and
  // width.
  std::vector<std::pair<ShelfPacker::Place, int>> taken;
  for (int round = 0; round < 5000; ++round) {
    const int height = Random::Range(1, 100);
    if (const auto place = packer.Take(Random::Range(1, 200), height)) {
      ASSERT_TRUE(place->x + place->width <= kSide && place->y + height <= kSide);
      for (const auto& [other, otherHeight] : taken) {
        ASSERT_TRUE(place->x >= other.x + other.width || other.x >= place->x + place->width ||
                    place->y >= other.y + otherHeight || other.y >= place->y + height);
      }
      taken.emplace_back(*place, height);
    } else {
      const auto any = taken.begin() + Random::Range(0, static_cast<int>(taken.size()));
      packer.GiveBack(any->first);
      taken.erase(any);
    }
  }
  for (const auto& [place, height] : taken) packer.GiveBack(place);
  EXPECT_TRUE(packer.Take(kSide, kSide));
}
