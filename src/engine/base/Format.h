#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Numbers as text and back, the same under every locale.
namespace engine {

std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

// Fills "{0}", "{1}"... with the arguments. The text comes from a translator, so a placeholder that is malformed or
// has no argument is shown as it stands.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FillPlaceholders(text, std::array<std::string, sizeof...(Args)>{fmt::format("{}", args)...});
}

// With thousands separators: "1,234,567".
std::string N0(int64_t number);
// With exactly that many decimals, halves rounded away from zero: "2.50".
std::string Fixed(double value, int decimals);

// The whole text as a decimal integer; none when it is anything else or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);

// The pieces between the separators, empty ones included. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace engine
