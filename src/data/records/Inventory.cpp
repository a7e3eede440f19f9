#include "data/records/Inventory.h"

#include "core/Localization.h"

std::string GameItem::Name() const { return ToLocalizedString(engine::Format("item_name_{0}", id)); }

GameItem* Inventory::GetGameItem(int id) {
  const auto item = std::ranges::find(gameItems, id, &GameItem::id);
  return item == gameItems.end() ? nullptr : &*item;
}

void Inventory::AddItem(int id, int amount) {
  if (GameItem* item = GetGameItem(id)) {
    item->amount = engine::SaturateAdd(item->amount, amount);
  } else {
    gameItems.push_back({id, amount});
  }
}

void Inventory::RemoveItem(int id, int amount) {
  if (GameItem* item = GetGameItem(id)) item->amount = engine::SaturateSub(item->amount, amount);
}
