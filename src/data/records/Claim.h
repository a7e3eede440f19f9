#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/CurrencyType.h"
#include "engine/storage/Json.h"

// A reward that the server hands out once, a post or a coupon, as the player received it. The save keeps every one,
// so that whichever copy of the player goes on, on whichever device, has each of them once.
struct Claim {
  std::string id;  // "post 12", "saved post 900", "coupon SUMMER"
  CurrencyType currency = CurrencyType::Jewel;
  int64_t amount = 0;
  JSON_MEMBERS(id, currency, amount)

  // A post from the server's list, or one that the save held, whose pids the server counts apart.
  static Claim OfPost(int pid, CurrencyType currency, int64_t amount, bool fromSave = false);
  // A code is the same in any case, with spaces around it or none.
  static Claim OfCoupon(std::string_view code, int64_t amount);
  // The pid of a post that the save held.
  std::optional<int> SavedPid() const;
  // Only these come by post or coupon.
  static bool Pays(CurrencyType currency);
};
