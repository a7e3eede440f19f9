/*
 * Writes and reads numbers without consulting the locale, and fills or splits text. ParseInt,
 * ParseLong and the index lookup of FillPlaceholders all rest on ParseWhole.
 */
#include "engine/base/Format.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so stop has to reach the end: "12a", "
  // 12" and "+12" give none.
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string FillPlaceholders(std::string_view text, std::span<const std::string> values) {
  std::string filled;
  while (!text.empty()) {
    // Each round takes a whole placeholder or a single character. With one value, "a{0}{1}"
    // becomes "a", the value and "{1}". Inserted values are not scanned again, so braces in them
    // stay.
    const size_t close = text.front() == '{' ? text.find('}') : text.npos;
    const auto index = close == text.npos ? std::nullopt : ParseWhole<size_t>(text.substr(1, close - 1));
    if (index && *index < values.size()) {
      filled += values[*index];
      text.remove_prefix(close + 1);
    } else {
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

std::string N0(int64_t number) {
  std::string text = std::to_string(number);
  const size_t sign = number < 0 ? 1 : 0;
  // Working from the right keeps the earlier positions valid: -1234567 gets commas at 5 and then
  // at 2.
  for (size_t group = text.size(); group > sign + 3;) text.insert(group -= 3, ",");
  return text;
}

std::string Fixed(double value, int decimals) {
  // Rounding comes first because the formatter alone would turn 2.5 without decimals into 2, not
  // 3.
  const double scale = std::pow(10.0, decimals);
  // Adding zero turns a negative zero into a plain one.
  return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseWhole<int64_t>(text); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" gives "a", an empty piece and "b"; an empty text gives one empty piece.
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace engine
