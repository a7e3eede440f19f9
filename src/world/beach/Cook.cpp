/*
 * Keeps the table of recipes and trades ingredients for clams. Find hands out a pointer into the
 * fixed table, Serveable tests a recipe against the player's items, and Serve swaps those items
 * for the reward. The price is read from the game's options, so the table holds only ids and
 * amounts.
 */
#include "world/beach/Cook.h"

#include "core/util/FindBy.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "engine/base/Format.h"

namespace {

// clang-format off
enum Item {
  // Only the first name has a number and the rest count up from it: carrot is 1, golden apple 8,
  // sardine 9 and tuna 14. The values are used as inventory ids, so a name put in the middle would
  // shift all the later ones.
  kCarrot = 1, kStrawberry, kTomato, kSweetcorn, kBlueberry, kPumpkin, kWatermelon, kGoldenApple,
  kSardine, kShrimp, kSquid, kSalmon, kOctopus, kTuna,
};
// clang-format on

const std::vector<Cook> cooks{
    {1, {{kCarrot, 3}, {kSardine, 3}}},
    {2, {{kStrawberry, 3}, {kTomato, 2}, {kSardine, 3}}},
    {3, {{kCarrot, 2}, {kStrawberry, 2}, {kTomato, 3}, {kShrimp, 3}}},
    {4, {{kTomato, 3}, {kShrimp, 3}}},
    {5, {{kStrawberry, 4}, {kTomato, 3}, {kSquid, 3}}},
    {6, {{kSweetcorn, 4}, {kBlueberry, 3}, {kSardine, 3}, {kShrimp, 3}}},
    {7, {{kCarrot, 4}, {kStrawberry, 3}, {kBlueberry, 3}, {kSquid, 3}}},
    {8, {{kCarrot, 4}, {kSardine, 3}, {kSquid, 3}}},
    {9, {{kCarrot, 5}, {kSardine, 4}, {kSalmon, 4}}},
    {10, {{kSweetcorn, 4}, {kBlueberry, 3}, {kSalmon, 4}}},
    {11, {{kSweetcorn, 5}, {kBlueberry, 4}, {kShrimp, 4}, {kSalmon, 5}}},
    {12, {{kStrawberry, 5}, {kPumpkin, 4}, {kSquid, 4}, {kSalmon, 4}}},
    {13, {{kWatermelon, 4}, {kOctopus, 6}}},
    {14, {{kStrawberry, 4}, {kWatermelon, 3}, {kOctopus, 4}}},
    {15, {{kTomato, 4}, {kPumpkin, 3}, {kShrimp, 3}, {kOctopus, 4}}},
    {16, {{kStrawberry, 5}, {kTomato, 4}, {kWatermelon, 4}, {kSardine, 4}, {kOctopus, 5}}},
    {17, {{kPumpkin, 6}, {kShrimp, 5}, {kTuna, 4}}},
    {18, {{kWatermelon, 6}, {kGoldenApple, 4}, {kSardine, 4}, {kTuna, 4}}},
    {19, {{kStrawberry, 7}, {kTomato, 5}, {kBlueberry, 5}, {kTuna, 5}}},
    {20, {{kStrawberry, 8}, {kWatermelon, 4}, {kGoldenApple, 4}, {kSardine, 4}, {kSquid, 5}, {kTuna, 6}}},
};

}  // namespace

const Cook* Cook::Find(int id) { return FindBy(cooks, &Cook::id, id); }

bool Cook::InStock(const GameItem& ingredient) {
  return Player().ItemInventory().AmountOf(ingredient.id) >= ingredient.amount;
}

int64_t Cook::Reward() const { return OptionLong(engine::Format("FOOD_PRICE_{0}", id)); }

// Each entry is tested on its own, so a recipe must list an item only once: two entries of 3 would
// both pass with 3 in stock.
bool Cook::Serveable() const { return std::ranges::all_of(ingredients, InStock); }

void Cook::Serve() const {
  for (const GameItem& ingredient : ingredients) Player().RemoveItem(ingredient.id, ingredient.amount);
  Player().AddCurrency(CurrencyType::Clam, Reward());
}
