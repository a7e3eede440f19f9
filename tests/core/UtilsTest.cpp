#include "core/Utils.h"

#include <gmock/gmock.h>

namespace {

TEST(Utils, DrawsByWeight) {
  EXPECT_EQ(Utils::GetRandomProbIndex({}), -1);
  EXPECT_EQ(Utils::GetRandomProbIndex(std::array{0.f, 0.f}), 0);
  engine::Random::Seed(1);
  std::array<int, 3> draws{};
  for (int i = 0; i < 4000; ++i) ++draws.at(Utils::GetRandomProbIndex(std::array{1.f, 0.f, 3.f}));
  EXPECT_NEAR(draws[0], 1000, 100);
  EXPECT_EQ(draws[1], 0);
}

TEST(Utils, RoundsByTheFirstDecimal) {
  for (const auto [value, rounded] : {std::pair{2.45f, 2}, {2.5f, 3}, {-2.4f, -2}, {-2.6f, -3}, {0.f, 0}}) {
    EXPECT_EQ(Utils::GetNearInteger(value, 0.5f), rounded) << value;
  }
}

}  // namespace
