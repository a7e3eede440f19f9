/*
 * Turns a fraction of time into progress from one stored curve per family, mirrored for the other
 * two forms. Eased settles the ends and Linear first, then picks family and form by arithmetic on
 * the enum value.
 */
#include "engine/tween/Ease.h"

#include <array>

#include "engine/base/Math.h"

namespace engine {
namespace {

// Four parabolas, measured back from the end. At t = 0.5, the second gives 1 - (0.0156 + 0.75) =
// 0.234.
float InBounce(float t) {
  constexpr float kSteepness = 7.5625f;
  constexpr float kUnit = 2.75f;
  const float u = 1 - t;
  const auto arc = [&](float middle, float top) {
    return 1 - (kSteepness * (u - middle / kUnit) * (u - middle / kUnit) + top);
  };
  if (u < 1 / kUnit) return arc(0, 0);
  if (u < 2 / kUnit) return arc(1.5f, 0.75f);
  return u < 2.5f / kUnit ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" curve of each family, in the order of Ease. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 9> kFamilies{
    [](float t) { return 1 - std::cos(Radians(90 * t)); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * t * t; },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin(Radians(120 * (10 * t - 10.75f))); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  // Not every curve meets its ends: InExpo would give 2^-10 at 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // Relies on three forms per family: OutCubic is 8, so index 7 gives family 2, form 1.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
