/*
 * Defines the two kinds of pile as rows of settings and pointers to the player's methods, so that
 * the same code fills and empties both.
 */
#include "world/facilities/DeskPile.h"

#include <algorithm>
#include <limits>

#include "data/spec/Options.h"

const DeskPile DeskPile::kHearts{
    .currency = CurrencyType::Heart,
    .threshold = 500,
    .totalMinutesOption = "INFRONT_TOTAL_MIN",
    .amount = &PlayerDataManager::InFront,
    .capacity = &PlayerDataManager::Capacity,
    .add = &PlayerDataManager::AddInFrontAmount,
    .reset = &PlayerDataManager::ResetInfrontAmount,
};

const DeskPile DeskPile::kClams{
    .currency = CurrencyType::Clam,
    .threshold = 10,
    .totalMinutesOption = "INFRONT_CLAM_TOTAL_MIN",
    .amount = &PlayerDataManager::InFrontClam,
    .capacity = &PlayerDataManager::CapacityClam,
    .add = &PlayerDataManager::AddInFrontClamAmount,
    .reset = &PlayerDataManager::ResetInfrontClamAmount,
};

void DeskPile::AddMinute() const {
  const int64_t totalMinutes = OptionLong(totalMinutesOption);
  // A capacity of 1000 over 300 minutes adds 3 a minute. A total below 1 adds nothing, which also
  // avoids a division by zero.
  if (totalMinutes >= 1) (Player().*add)(Capacity() / totalMinutes);
}

int64_t DeskPile::Collect(int multiple) const {
  // Capped before multiplying, so the product cannot overflow: 40 times 2 pays 80. It is worked
  // out before the reset, which clears the amount. The multiple must be at least 1.
  const int64_t paid = std::min(Amount(), std::numeric_limits<int64_t>::max() / multiple) * multiple;
  (Player().*reset)();
  Player().AddCurrency(currency, paid);
  return paid;
}
