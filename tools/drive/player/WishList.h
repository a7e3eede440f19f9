#pragma once

#include <optional>
#include <string>

#include "data/CurrencyType.h"

// Something that the plain player could spend hearts or clams on.
struct Wish {
  enum class Kind { Decoration, Toy, Dog, Place };

  Kind kind = Kind::Decoration;
  // The card in the Catalogue, or "garden" or "beach".
  std::string key;
  int64_t price = 0;
  CurrencyType currency = CurrencyType::Heart;
  // It is wanted as if it cost this many times less.
  int64_t appeal = 1;
};

// What to buy now, if anything. Of all that is on sale the player saves up for the cheapest, where new toys, new
// places and the guide's task count as cheaper than they are.
std::optional<Wish> NextPurchase();
