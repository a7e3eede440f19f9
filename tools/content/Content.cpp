/*
 * Reads the balance tables and the texts of a content folder into memory and answers lookups on
 * them. The list of schemas decides which balance files are opened, while the text files are
 * whatever the language folders hold. The constructor loads everything, and the lookups then
 * return pointers to rows inside the stored tables, valid as long as those tables live. Cells stay
 * text; the parsing functions tell whether one holds a number that fits its column.
 */
#include "content/Content.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace content {
namespace {

// Gives 0 for an empty cell and nothing unless the whole cell is a number: "12a" stops before the
// end and " 5" fails at the blank.
template <class Number>
std::optional<Number> Parse(std::string_view cell) {
  Number value = 0;
  if (cell.empty()) return value;
  const auto [end, error] = std::from_chars(cell.begin(), cell.end(), value);
  if (error != std::errc() || end != cell.end()) return std::nullopt;
  return value;
}

}  // namespace

// A column without a type is an Int, by the default in Column. The list is static, so references
// to it stay valid, and Content can use the names as its keys without copying them.
const std::vector<Schema>& Schemas() {
  using enum CellType;
  // clang-format off
  static const std::vector<Schema> kSchemas = {
      {"tool",
       {{"id"}, {"probability"}, {"need_heart"}, {"need_heart_up"}, {"spawn_condition", Long}, {"spawn_min_foot"},
        {"income"}, {"income_up"}, {"need_foot"}, {"task_size"}},
       {"id"}},
      {"staff",
       {{"id"}, {"need_foot"}, {"need_heart"}, {"need_heart_diff"}, {"condition", Text}, {"foot_increase"},
        {"foot_increase_diff"}, {"role_val_1"}, {"role_val_diff_1"}, {"role_val_2"}, {"role_val_diff_2"},
        {"level_up_interval", Float}, {"level_up_interval_diff", Float}},
       {"id"}},
      {"decoration",
       {{"type"}, {"id"}, {"need_foot"}, {"need_clam"}, {"need_heart"}, {"need_event_currency"}, {"event_type"},
        {"foot_increase"}, {"heart_increase"}, {"heart_per_min"}, {"capacity"}, {"capacity_clam"},
        {"increase_efficiency", Float}},
       {"type", "id"}},
      {"customer",
       {{"probability"}, {"id", Text}, {"collection_order"}, {"need_key", Text}, {"min_foot"}, {"tool_1", Text},
        {"tool_2", Text}, {"tool_3", Text}, {"deco_1", Text}, {"deco_2", Text}, {"desc_special", Text},
        {"spawn_interval"}},
       {"id"}},
      {"dialogue",
       {{"key", Text}, {"page"}, {"talker", Text}, {"content_key", Text}, {"dialogue_event", Text},
        {"dialogue_event_param", Text}, {"dialogue_event_reward_heart", Long}},
       {"key", "page"}},
      {"quest",
       {{"order"}, {"id"}, {"key", Text}, {"kr", Text}, {"category"}, {"object_value"}, {"reward_type", Text},
        {"reward_value"}},
       {"id"}},
      {"tutorial", {{"step"}, {"ui_key", Text}}, {"step", "ui_key"}},
      {"option", {{"option_key", Text}, {"option_value", Float}}, {"option_key"}},
      {"skin",
       {{"type"}, {"id"}, {"need_jewel"}, {"need_foot"}, {"need_clam"}, {"need_heart"}, {"need_event_currency"},
        {"event_type"}, {"foot_increase"}, {"heart_increase"}, {"heart_per_min"}, {"capacity"}, {"capacity_clam"},
        {"increase_efficiency", Float}},
       {"type", "id"}},
  };
  // clang-format on
  return kSchemas;
}

std::optional<int64_t> ParseWhole(std::string_view cell, CellType type) {
  const auto value = Parse<int64_t>(cell);
  // Only Int is held to 32 bits: 3000000000 is nothing as Int but a value as Long.
  if (value && type == CellType::Int && !std::in_range<int32_t>(*value)) return std::nullopt;
  return value;
}

std::optional<double> ParseReal(std::string_view cell) {
  const auto value = Parse<double>(cell);
  // The limit is that of a float, though the result is a double: 1e39 is refused. from_chars also
  // accepts "inf" and "nan", and both fail this comparison.
  if (value && std::abs(*value) <= std::numeric_limits<float>::max()) return value;
  return std::nullopt;
}

Content::Content(const std::filesystem::path& folder) : folder_(folder) {
  // Relies on folder_ being set already, as FileOf builds the path from it.
  for (const Schema& schema : Schemas()) balance_.try_emplace(schema.name, FileOf(schema.name));
  for (const auto& entry : std::filesystem::directory_iterator(folder / "text")) {
    if (entry.is_directory()) ReadLanguage(entry.path());
  }
}

void Content::ReadLanguage(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;  // Sorted, so that every machine reports and builds the same.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".tsv") files.insert(entry.path());
  }
  const std::string language = folder.filename().string();
  for (const auto& file : files) {
    // The texts point at rows inside these tables, so the tables sit in a list, which does not
    // move them when another file is added. try_emplace keeps the first row of a key: with the
    // files sorted, a key in both a.tsv and b.tsv comes from a.tsv.
    for (const Row& row : textFiles_[language].emplace_back(file)) texts_[language].try_emplace(row["key"], &row);
  }
}

std::string Content::FileOf(std::string_view table) const {
  return (folder_ / "balance" / fmt::format("{}.tsv", table)).string();
}

// Goes through the rows in order and compares text, not numbers, so "01" does not find "1". A
// table that is not among the schemas makes at() throw.
const Row* Content::Find(std::string_view table, std::string_view column, std::string_view value) const {
  for (const Row& row : (*this)[table]) {
    if (row[column] == value) return &row;
  }
  return nullptr;
}

const Row* Content::FindLevel(std::string_view decorationType, std::string_view slot) const {
  for (const Row& row : (*this)["decoration"]) {
    if (row["type"] == decorationType && row["id"] == slot) return &row;
  }
  return nullptr;
}

const Row* Content::LastPage(std::string_view dialogue) const {
  const Row* last = nullptr;
  for (const Row& row : (*this)["dialogue"]) {
    // Pages are compared as numbers, in any row order: of 9, 10 and 2 the last is 10, where text
    // would give 9.
    if (row["key"] == dialogue && (!last || row.Int("page") > last->Int("page"))) last = &row;
  }
  return last;
}

double Content::Option(std::string_view key) const {
  const Row* row = Find("option", "option_key", key);
  return row ? row->Float("option_value") : 0;
}

const Content::Texts& Content::TextsOf(std::string_view language) const {
  // Gives an unknown language something to refer to; find, unlike operator[], does not add it to
  // the map.
  static const Texts kNone;
  const auto found = texts_.find(language);
  return found == texts_.end() ? kNone : found->second;
}

std::vector<std::string> SplitKey(std::string_view key) {
  // Starts with one piece, so even an empty key gives one and callers can use front() and back()
  // at once. "cat_" gives "cat" and an empty piece.
  std::vector<std::string> pieces(1);
  for (const char letter : key) {
    if (letter == '_') {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

}  // namespace content
