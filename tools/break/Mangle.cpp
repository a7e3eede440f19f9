#include "break/Mangle.h"

#include <nlohmann/json.hpp>

#include "break/Dice.h"

namespace {

using Json = nlohmann::json;

constexpr size_t kMostWounds = 6;

const Json kNumbers = Json::parse(R"([0, 1, -1, 2, 7, 14, 99, 1000, 0.5, 2147483647, -2147483648, 4294967296,
  253402300800000, 9223372036854775807, -9223372036854775808, 1e38, 1e308, -1e308])");
const Json kTexts = Json::parse(R"(["", " ", "0", "-1", "8_1", "99_99", "cat_1", "special_9", "9223372036854775807",
  "0001-01-01 00:00:00", "9999-12-31 23:59:59", "2026-02-30 25:61:61", "{0}{9}{", "<b><size=99999>", "\u0000\u202e"])");
// Numbers that no reading holds, which a tree of values cannot hold either: a wound leaves a mark in their place, and
// the text gets them once it is written.
const std::string kBeyondMark =
    "\x01"
    "beyond"
    "\x01";
const std::string kBeyond[] = {"1e400", "-1e400", std::string(400, '9'), "-" + std::string(400, '9')};
const Json kOthers = Json::parse(R"([null, true, [], {}, [[]], [{}], [null], 3, "text"])");

void Gather(Json& value, std::vector<Json*>& all) {
  all.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& inner : value) Gather(inner, all);
}

void Wound(Json& value, Dice& dice) {
  if (value.is_array() && !value.empty() && !dice.OneIn(4)) {
    const size_t index = dice.Below(value.size());
    dice.OneIn(2) ? value.push_back(Json(value[index])) : value.erase(index);
  } else if (value.is_number() && dice.OneIn(8)) {
    value = kBeyondMark;
  } else if (value.is_number() && !dice.OneIn(8)) {
    value = dice.Pick(kNumbers);
  } else if (value.is_string() && !dice.OneIn(8)) {
    value = dice.Pick(kTexts);
  } else {
    value = dice.Pick(kOthers);
  }
}

}  // namespace

std::string Mangle(std::string_view json, Dice& dice) {
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) return std::string(json);
  for (size_t left = 1 + dice.Below(kMostWounds); left > 0; --left) {
    std::vector<Json*> all;
    Gather(root, all);
    Wound(*dice.Pick(all), dice);
  }
  std::string text = root.dump(-1, ' ', false, Json::error_handler_t::replace);
  const std::string mark = Json(kBeyondMark).dump();
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    const std::string& number = dice.Pick(kBeyond);
    text.replace(at, mark.size(), number);
    at += number.size();
  }
  return text;
}
