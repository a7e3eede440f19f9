#pragma once

#include <algorithm>

#include "engine/base/Saturate.h"

// The counters of play (visits, plays, experience, amounts of items, seconds played) stop at a billion either way:
// far beyond anything that play reaches, and far enough from the end of an int that nothing overflows. A load keeps
// a strange save within the same bound, so whatever the game counts loads unchanged.
inline constexpr int kLargestCount = 1'000'000'000;

constexpr int CountedOn(int counter, int amount) {
  return std::clamp(engine::SaturateAdd(counter, amount), -kLargestCount, kLargestCount);
}

constexpr void CountOn(int& counter, int amount = 1) { counter = CountedOn(counter, amount); }

// Takes an amount off; unlike counting on its negative, this holds for every amount.
constexpr void CountOff(int& counter, int amount) {
  counter = std::clamp(engine::SaturateSub(counter, amount), -kLargestCount, kLargestCount);
}
