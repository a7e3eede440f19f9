#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/storage/Json.h"

class DroppedCurrency;

// One pickup as it is stored.
struct DroppedCurrencyInfo {
  struct Point {
    float x = 0, y = 0, z = 0;
    JSON_MEMBERS(x, y, z)
  };

  int type = 0;
  Point position;
  int64_t amount = 0;
  JSON_MEMBERS(type, position, amount)

  // None while the record waits to be restored.
  const DroppedCurrency* Root = nullptr;
};

// The pickups on the field, kept in the preferences. A record stays from its pickup's first landing until the pickup
// is taken, through any number of restarts.
struct DroppedCurrencyFieldData {
  // What earlier runs left is read at the first use, so that no write can lose it.
  static DroppedCurrencyFieldData& Get();

  // Adds the pickup's record, or brings it up to date.
  void Store(const DroppedCurrency& pickup);
  // Removes the record of a taken pickup; that of any other is left for the next run.
  void Release(const DroppedCurrency& pickup);

  std::vector<DroppedCurrencyInfo> heartOnFields;
  JSON_MEMBERS(heartOnFields)
};
