#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Math.h"

// The one source of chance in the game. With the same seed, a run repeats exactly.
namespace engine::Random {

void Seed(uint64_t seed);

// From 0 to 1, both included.
float Value();
// Both ends included.
float Range(float min, float max);
// From min up to, but without, end; min when the range is empty.
int Range(int min, int end);
Vec2 InsideUnitCircle();

// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
  return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace engine::Random
