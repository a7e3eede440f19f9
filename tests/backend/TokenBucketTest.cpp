#include "backend/TokenBucket.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace backend;

constexpr int64_t kSecond = 1'000;

TEST(TokenBucket, LetsEachKeyABurstAndThenItsRate) {
  TokenBucket<std::string> bucket({.perMinute = 60, .burst = 3});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bucket.TryTake("a", 0)) << i;
  EXPECT_FALSE(bucket.TryTake("a", 0));
  EXPECT_TRUE(bucket.TryTake("b", 0));
  EXPECT_FALSE(bucket.TryTake("a", kSecond - 1));
  EXPECT_TRUE(bucket.TryTake("a", kSecond));
  EXPECT_FALSE(bucket.TryTake("a", kSecond));
  // A long quiet gives back no more than the burst, and a clock that goes back nothing at all.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bucket.TryTake("a", 3600 * kSecond)) << i;
  EXPECT_FALSE(bucket.TryTake("a", 3600 * kSecond));
  EXPECT_FALSE(bucket.TryTake("a", 0));
}

TEST(TokenBucket, ForgetsWholeKeysToMakeRoomAndRefusesNewOnesWhileNoneIs) {
  TokenBucket<int> bucket({.perMinute = 60, .burst = 1});
  for (int key = 0; key < static_cast<int>(TokenBucket<int>::kMostKeys); ++key) ASSERT_TRUE(bucket.TryTake(key, 0));
  EXPECT_FALSE(bucket.TryTake(-1, 0));
  EXPECT_TRUE(bucket.TryTake(-1, kSecond));
  // The others were forgotten whole, and so have their burst again.
  EXPECT_TRUE(bucket.TryTake(0, kSecond));
}

}  // namespace
