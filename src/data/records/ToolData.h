#pragma once

#include <cstdint>

#include "engine/storage/Json.h"

struct ToolSpecData;

// A toy that the player owns. Each cat served with it is a point of experience.
struct ToolData {
  static constexpr int MAX_LEVEL = 10;

  int id = 0;
  int level = 0;
  int exp = 0;
  JSON_MEMBERS(id, level, exp)

  // Its balance row, or a row of zeros.
  const ToolSpecData& Spec() const;
  int NeedExp() const { return 50 * level + 50; }
  float ExpRate() const { return static_cast<float>(exp) / static_cast<float>(NeedExp()); }
  // The price of the next level.
  int64_t NeedHeart() const;
  // Hearts per served cat.
  int64_t Income() const;
  bool IsMaxLevel() const { return level == MAX_LEVEL; }

  void AddExp();
  // Checks nothing: the caller has seen to experience and price.
  void LevelUp();
};
