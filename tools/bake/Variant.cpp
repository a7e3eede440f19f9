/*
 * Reads the rows of a rig's table and uses them to cut and colour a shared drawing. Frames splits
 * a row with ranges into one variant per number, and Name fills in the sprite's name. Dress copies
 * an element tree, asking Shows which children stay and Colours what style to add. All of them
 * work from `words_`, the words of each cell by column.
 */
#include "Variant.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "engine/base/Table.h"

namespace bake {
namespace {

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
    const size_t end = text.find(' ', start);
    words.emplace_back(text.substr(start, end - start));
    // After the last word `end` is npos, so this search also gives npos and ends the loop.
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

}  // namespace

std::vector<Variant> Variant::ReadAll(const engine::Table& table) {
  static const std::regex kColour("#[0-9a-fA-F]{6}");
  std::vector<Variant> variants;
  for (const auto& row : table) {
    Variant variant;
    if (!row["like"].empty()) {
      // Only rows above are searched. They have already taken over what they lack, so chains of
      // `like` work.
      const auto model = std::ranges::find(variants, row["like"], &Variant::name_);
      if (model == variants.end()) row.Fail(fmt::format("no earlier row is named '{}'", row["like"]));
      variant = *model;
    }
    variant.where_ = row.Where();
    variant.name_ = row["name"];
    if (variant.name_.empty()) row.Fail("the row has no name");
    if (!row["atlas"].empty()) variant.atlas_ = row["atlas"];
    if (!row["density"].empty()) variant.density_ = row.Float("density");
    if (variant.density_ && *variant.density_ <= 0) row.Fail("a density must be above zero");
    for (const std::string& column : table.columns()) {
      if (column == "name" || column == "like" || column == "atlas" || column == "density") continue;
      const std::string& cell = row[column];
      if (cell.starts_with('#') && !std::regex_match(cell, kColour)) row.Fail(fmt::format("'{}' is no colour", cell));
      // The column gets an entry even when its cell is empty. Shows then hides the parts that
      // depend on it, whereas it ignores a name without an entry.
      auto& words = variant.words_[column];
      if (!cell.empty()) words = Words(cell);
    }
    variants.push_back(std::move(variant));
  }
  return variants;
}

std::vector<Variant> Variant::Frames() const {
  static const std::regex kRange(R"((\d{1,3})\.\.(\d{1,3}))");
  std::vector<Variant> frames{*this};
  // Several ranges multiply: 1..2 in one column and 1..3 in a later one give six frames, the later
  // column changing fastest.
  for (const auto& [column, words] : words_) {
    std::smatch range;
    if (words.size() != 1 || !std::regex_match(words.front(), range, kRange)) continue;
    std::vector<Variant> repeated;
    for (const Variant& frame : frames) {
      for (int number = std::stoi(range[1]); number <= std::stoi(range[2]); ++number) {
        repeated.emplace_back(frame).words_[column] = {std::to_string(number)};
      }
    }
    if (repeated.empty()) throw std::runtime_error(fmt::format("{}: the range {} runs backwards", where_, words[0]));
    frames = std::move(repeated);
  }
  return frames;
}

std::string Variant::Name() const {
  std::string name = name_;
  for (const auto& [column, words] : words_) {
    const size_t at = name.find('{' + column + '}');
    // With the words of `step` being "3", "cat_{step}" becomes "cat_03". The 2 counts the braces.
    if (at != name.npos && !words.empty()) name.replace(at, column.size() + 2, fmt::format("{:0>2}", words.front()));
  }
  return name;
}

Element Variant::Dress(const Element& element) const {
  Element dressed{.tag = element.tag, .attributes = element.attributes, .text = element.text};
  const std::string colours = Colours(element["class"]);
  // Added after the element's own style, because the later of two CSS declarations wins.
  if (!colours.empty()) dressed.attributes["style"] = element["style"] + colours;
  for (const Element& child : element.children) {
    if (Shows(child)) dressed.children.push_back(Dress(child));
  }
  return dressed;
}

bool Variant::Shows(const Element& element) const {
  constexpr std::string_view kPrefix = "data-";
  for (const auto& [name, value] : element.attributes) {
    if (!name.starts_with(kPrefix)) continue;
    const auto cell = words_.find(name.substr(kPrefix.size()));
    if (cell == words_.end()) continue;
    // An element with data-hat="cap crown" stays if the cell `hat` holds either word. Every data-
    // attribute that names a column must match in this way.
    if (std::ranges::find_first_of(cell->second, Words(value)) == cell->second.end()) return false;
  }
  return true;
}

std::string Variant::Colours(const std::string& classes) const {
  constexpr std::string_view kLine = "-line";
  std::string css;
  const auto add = [&](const char* property, const std::string& column) {
    const auto cell = words_.find(column);
    // A column may hold names of parts instead of a colour; those give no CSS.
    if (cell == words_.end() || cell->second.empty() || !cell->second.front().starts_with('#')) return;
    css += fmt::format(";{}:{}", property, cell->second.front());
  };
  for (const std::string& name : Words(classes)) {
    add("fill", name);
    // If column `fur` is #aa5500, class "fur" gives ";fill:#aa5500" and class "fur-line" gives
    // ";stroke:#aa5500".
    if (name.ends_with(kLine)) add("stroke", name.substr(0, name.size() - kLine.size()));
  }
  return css;
}

}  // namespace bake
