#pragma once

#include <deque>
#include <string>

#include "engine/storage/Json.h"

// Some of one kind of item.
struct GameItem {
  int id = 0;  // from 1
  int amount = 1;
  JSON_MEMBERS(id, amount)

  std::string Name() const;
};

// The items in the backpack: one entry for each id, which stays when its amount reaches 0.
struct Inventory {
  std::deque<GameItem> gameItems;
  JSON_MEMBERS(gameItems)

  // Null for an item that was never held.
  GameItem* GetGameItem(int id);
  int AmountOf(int id) const;
  void AddItem(int id, int amount);
  // The caller has checked that so many are held.
  void RemoveItem(int id, int amount);
};
