/*
 * Makes the id under which a claimed reward is kept, and reads a saved post's pid back out of it.
 * An id is a prefix for the source followed by a pid or a coupon code, so the same reward gives
 * the same id each time.
 */
#include "data/records/Claim.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr std::string_view kPost = "post ";
constexpr std::string_view kSavedPost = "saved post ";
constexpr std::string_view kCoupon = "coupon ";

std::string_view Trimmed(std::string_view text) {
  // The cast is needed because isspace is undefined for negative values, which bytes beyond ASCII
  // can be.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

Claim Claim::OfPost(int pid, CurrencyType currency, int64_t amount, bool fromSave) {
  return {fmt::format("{}{}", fromSave ? kSavedPost : kPost, pid), currency, amount};
}

Claim Claim::OfCoupon(std::string_view code, int64_t amount) {
  std::string id(kCoupon);
  // " summer " and "Summer" both end up as "coupon SUMMER".
  std::ranges::transform(Trimmed(code), std::back_inserter(id),
                         [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  return {std::move(id), CurrencyType::Jewel, amount};
}

std::optional<int> Claim::SavedPid() const {
  if (!id.starts_with(kSavedPost)) return std::nullopt;
  int pid = 0;
  const char* const end = id.data() + id.size();
  const auto [last, error] = std::from_chars(id.data() + kSavedPost.size(), end, pid);
  // Digits must fill the rest: "saved post 12x" stops before the end and gives none.
  if (error != std::errc() || last != end) return std::nullopt;
  return pid;
}

bool Claim::Pays(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Heart:
    case CurrencyType::FootPrint:
    case CurrencyType::Jewel:
    case CurrencyType::Clam: return true;
    default: return false;
  }
}
