#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// Small operations that many parts of the game share.
namespace Utils {

// An index drawn by weight; -1 for no weights. The weights need not add up to 1.
int GetRandomProbIndex(std::span<const float> weights);

// True that many times in a hundred, counted in whole draws.
inline bool RollPercent(float percent) { return percent > static_cast<float>(engine::Random::Range(0, 100)); }

template <class List>
void Shuffle(List& list) {
  for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
    std::swap(list[engine::Random::Range(0, count)], list[count - 1]);
  }
}

inline engine::DateTime ConvertFromUnixTimestamp(double ms) { return engine::DateTime::FromUnixMilliseconds(ms); }
inline double ConvertToUnixTimestamp(engine::DateTime date) { return static_cast<double>(date.UnixMilliseconds()); }

// Gives an image the size of its picture, scaled down if need be to fit a square of that edge.
void SetNativeSize(engine::Image& image, float edge);

// What a source of income ("SPONSOR", "TRASH"...) pays a player with the present number of foot prints.
int64_t GetExpectedReward(std::string_view key);

// Rounds by the first decimal alone. With a middle of 0.5: 2.45 gives 2, 2.5 gives 3, -2.6 gives -3.
int GetNearInteger(float value, float middle);

// Strictly nearer than the distance, in the plane of the world.
bool IsNearEnoughToTarget(const engine::Node& from, const engine::Node& to, float distance);
bool IsNearEnoughToPosition(const engine::Node& from, engine::Vec2 to, float distance);

std::string Encrypt(std::string_view text, std::string_view password);
// None for a text that was not enciphered with that password.
std::optional<std::string> Decrypt(std::string_view text, std::string_view password);

}  // namespace Utils
