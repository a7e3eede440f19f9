#pragma once

#include <cstdint>
#include <vector>

#include "data/spec/SkinKey.h"
#include "engine/storage/Json.h"

// The skins that the player owns and wears, and what the owned ones add up to.
struct SkinData {
  // The worn skin of each type; 0 is none.
  int catSkinIndex = 0, dogSkinIndex = 0, extraSkinIndex = 0, cat2SkinIndex = 0, cat3SkinIndex = 0, cat4SkinIndex = 0;
  // The owned ones, in the order they came.
  std::vector<int> catSkinInventory, dogSkinInventory, extraSkinInventory, cat2SkinInventory, cat3SkinInventory,
      cat4SkinInventory;
  JSON_MEMBERS(catSkinIndex, dogSkinIndex, extraSkinIndex, cat2SkinIndex, cat3SkinIndex, cat4SkinIndex,
               catSkinInventory, dogSkinInventory, extraSkinInventory, cat2SkinInventory, cat3SkinInventory,
               cat4SkinInventory)

  // The members above by type; null for a type that has no skins.
  int* Worn(eSkinType type);
  std::vector<int>* Owned(eSkinType type);

  void AddSkinData(eSkinType type, int index);
  // Adds up the totals below.
  void UpdateSkinStat();

  int64_t HeartPerMin() const { return totals_.heartPerMin; }
  int64_t HeartIncrease() const { return totals_.heartIncrease; }
  int64_t FootIncrease() const { return totals_.footIncrease; }
  int64_t Capacity() const { return totals_.capacity; }
  int64_t CapacityClam() const { return totals_.capacityClam; }
  float IncreaseEfficiency() const { return totals_.increaseEfficiency; }

 private:
  struct Totals {
    int64_t heartPerMin = 0, heartIncrease = 0, footIncrease = 0, capacity = 0, capacityClam = 0;
    float increaseEfficiency = 0;
  };
  Totals totals_;
};
