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
  std::string id;  // "post 12", "coupon SUMMER"
  CurrencyType currency = CurrencyType::Jewel;
  int64_t amount = 0;
  JSON_MEMBERS(id, currency, amount)

  static Claim OfPost(int pid, CurrencyType currency, int64_t amount);
  // A code is the same in any case, with spaces around it or none.
  static Claim OfCoupon(std::string_view code, int64_t amount);
  // The post's id, for a claim of one.
  std::optional<int> Pid() const;
  // Only these come by post or coupon.
  static bool Pays(CurrencyType currency);
};
