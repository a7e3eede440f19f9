/*
 * Divides the crops held between the restaurant and the market, and looks for a dish to serve.
 */
#include "drive/player/Pantry.h"

#include "data/PlayerDataManager.h"
#include "world/beach/Cook.h"
#include "world/beach/Menu.h"

namespace Pantry {
namespace {

constexpr int kKeptForCooking = 12;
constexpr int kBasketful = 8;

}  // namespace

int Spare(int crop) {
  const GameItem* held = Player().GetGameItem(crop);
  // With 15 held, 3 are spare once the beach is open and 15 before that; 10 held then give 0, not
  // -2.
  return held ? std::max(held->amount - (Player().BeachUnlocked() ? kKeptForCooking : 0), 0) : 0;
}

bool WorthGoingToMarket() {
  int spare = 0;
  for (int crop = 1; crop <= kCropKinds; ++crop) spare += Spare(crop);
  return spare >= kBasketful;
}

std::optional<int> ServeableRow() {
  for (int row = Menu::kRowCount - 1; row >= 0; --row) {
    const Cook* dish = Menu::Dish(row);
    if (dish && Menu::Servings(row) > 0 && dish->Serveable()) return row;
  }
  return std::nullopt;
}

}  // namespace Pantry
