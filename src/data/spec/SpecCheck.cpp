#include "data/spec/SpecCheck.h"

#include <fmt/format.h>

#include <unordered_set>

#include "data/spec/SkinKey.h"

namespace SpecCheck {
namespace {

// The first row whose key an earlier row has as well. A row without a key is left out.
template <class Row, class KeyOf>
const Row* FirstRepeated(const std::vector<Row>& rows, KeyOf keyOf) {
  std::unordered_set<std::string_view> seen;
  seen.reserve(rows.size());
  for (const Row& row : rows) {
    const std::optional<std::string_view> key = keyOf(row);
    if (key && !seen.insert(*key).second) return &row;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> Problem(const GameSpec& data) {
  // The tables that the lookups are built from. Reading leaves a table empty when it is missing or malformed.
  const std::pair<std::string_view, bool> emptyTables[] = {
      {"spec_decoration", data.spec_decoration.empty()},
      {"spec_tool", data.spec_tool.empty()},
      {"spec_localizing", data.spec_localizing.empty()},
      {"spec_option", data.spec_option.empty()},
      {"spec_skin", data.spec_skin.empty()},
  };
  for (const auto& [table, empty] : emptyTables) {
    if (empty) return fmt::format("the table {} is missing or empty", table);
  }
  for (const DecorationSpecData& row : data.spec_decoration) {
    if (row.id < 0 || row.id >= DecorationSpecData::SERIES) {
      return fmt::format("decoration {} has the level slot {}, outside 0 to {}", row.type, row.id,
                         DecorationSpecData::SERIES - 1);
    }
  }
  const auto* text = FirstRepeated(data.spec_localizing, [](const LocalizeSpecData& row) {
    return row.key.empty() ? std::nullopt : std::optional<std::string_view>(row.key);
  });
  if (text) return fmt::format("the text {} is listed twice", text->key);
  const auto* option = FirstRepeated(
      data.spec_option, [](const OptionSpecData& row) { return std::optional<std::string_view>(row.option_key); });
  if (option) return fmt::format("the option {} is listed twice", option->option_key);
  std::vector<std::string> skins;
  for (const SkinSpecData& row : data.spec_skin)
    skins.push_back(SkinKey{static_cast<eSkinType>(row.type), row.id}.ToString());
  const auto* skin = FirstRepeated(skins, [](const std::string& key) { return std::optional<std::string_view>(key); });
  if (skin) return fmt::format("the skin {} is listed twice", *skin);
  return std::nullopt;
}

std::optional<std::string> Problem(std::string_view json) {
  const auto data = engine::FromJson<GameSpec>(json);
  return data ? Problem(*data) : "the balance data is not a JSON object";
}

}  // namespace SpecCheck
