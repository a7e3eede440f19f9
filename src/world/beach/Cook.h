#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Inventory.h"

// One of the restaurant's recipes: the items that a dish uses up, and the clams that it brings.
struct Cook {
  int id = 0;
  std::vector<GameItem> ingredients;

  // Recipes count from 1. Null for any other number.
  static const Cook* Find(int id);
  // Whether the Backpack holds that much of the item.
  static bool InStock(const GameItem& ingredient);

  int64_t Reward() const;
  bool Serveable() const;
  // The caller has checked that it is serveable.
  void Serve() const;
};
