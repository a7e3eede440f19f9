/*
 * Keeps item amounts by id, with adding, removing and counting all resting on one lookup by id.
 */
#include "data/records/Inventory.h"

#include "core/Localization.h"
#include "core/util/FindBy.h"
#include "data/Counting.h"

std::string GameItem::Name() const { return ToLocalizedString(engine::Format("item_name_{0}", id)); }

GameItem* Inventory::GetGameItem(int id) { return FindBy(gameItems, &GameItem::id, id); }

int Inventory::AmountOf(int id) const {
  const GameItem* item = FindBy(gameItems, &GameItem::id, id);
  return item ? item->amount : 0;
}

void Inventory::AddItem(int id, int amount) {
  if (GameItem* item = GetGameItem(id)) {
    CountOn(item->amount, amount);
  } else {
    // The first entry is counted up from 0, not from the default amount of 1.
    gameItems.push_back({id, CountedOn(0, amount)});
  }
}

void Inventory::RemoveItem(int id, int amount) {
  // An id without an entry is left alone, and none is made for it.
  if (GameItem* item = GetGameItem(id)) CountOff(item->amount, amount);
}
