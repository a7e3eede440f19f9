/*
 * Every draw comes from one shared generator, created at the first use and seeded by the system
 * until Seed resets it; after that the order of the calls alone decides the results.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine::Random {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(uint64_t seed) { Generator().seed(seed); }

float Value() {
  constexpr uint32_t kSteps = (1 << 24) - 1;
  return static_cast<float>(Generator()() & kSteps) / kSteps;
}

float Range(float min, float max) { return Lerp(min, max, Value()); }

int Range(int min, int end) {
  if (end <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Generator()() % (int64_t{end} - min)));
}

Vec2 InsideUnitCircle() {
  const Vec2 direction = Direction(Range(0.f, 360.f));
  // The root evens out the density: a draw of 0.25 gives a factor of 0.5, and half the radius
  // encloses a quarter of the area.
  return direction * std::sqrt(Value());
}

}  // namespace engine::Random
