/*
 * Implements the shared helpers, which keep no state here and work from their arguments, the
 * options and the player's data.
 */
#include "core/util/Utils.h"

#include <numeric>

#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "engine/storage/Cipher.h"
#include "engine/ui/Image.h"

namespace Utils {

int GetRandomProbIndex(std::span<const float> weights) {
  const int last = static_cast<int>(weights.size()) - 1;
  // No weights give -1 and a single weight gives 0, both without a draw.
  if (last <= 0) return last;
  const float draw = Random::Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
  float sum = 0;
  // The last index is the fallback, so rounding in the sums cannot lead past the end. For weights
  // 1, 2, 1 and a draw of 2.5, the sums 1 and 3 pick index 1.
  for (int i = 0; i < last; ++i) {
    sum += weights[i];
    if (sum >= draw) return i;
  }
  return last;
}

void SetNativeSize(Image& image, float edge) {
  const Vec2 size = image.sprite().Size();
  const float longest = std::max(size.x, size.y);
  // A picture of 200 by 100 with an edge of 50 becomes 50 by 25; a smaller one is not enlarged.
  image.node().SetSize(longest > edge ? size * edge / longest : size);
}

int64_t GetExpectedReward(std::string_view key) {
  const float base = Option(Format("{0}_INCOME_BASE", key));
  const float perFoot = Option(Format("{0}_INCOME_INCREASE_PER_FOOT", key));
  return SaturateCast<int64_t>(base + perFoot * static_cast<float>(Player().FootPrint()));
}

int GetNearInteger(float value, float middle) {
  // The remainder keeps the sign of the value: -2.6 leaves -0.6. The middle is therefore negated
  // below, and -0.6, being under -0.5, takes the floor.
  const float decimal = static_cast<float>(SaturateCast<int64_t>(value * 10) % 10) / 10;
  return SaturateCast<int>(decimal >= (value > 0 ? middle : -middle) ? std::ceil(value) : std::floor(value));
}

bool IsNearEnoughToTarget(const Node& from, const Node& to, float distance) {
  return IsNearEnoughToPosition(from, to.WorldPosition(), distance);
}

bool IsNearEnoughToPosition(const Node& from, Vec2 to, float distance) {
  return Distance(from.WorldPosition(), to) < distance;
}

std::string Encrypt(std::string_view text, std::string_view password) { return Cipher::Encrypt(text, password); }

std::optional<std::string> Decrypt(std::string_view text, std::string_view password) {
  return Cipher::Decrypt(text, password);
}

}  // namespace Utils
