#pragma once

#include <array>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Table.h"

namespace content {

using Row = engine::Table::Row;

enum class CellType { Text, Int, Long, Float };

struct Column {
  std::string_view name;
  CellType type = CellType::Int;
};

// One table of the balance data: content/balance/NAME.tsv becomes "spec_NAME", its columns the keys of a row.
struct Schema {
  std::string_view name;
  std::vector<Column> columns;
  // The columns that together tell one row from the others.
  std::vector<std::string_view> identity;
};

const std::vector<Schema>& Schemas();

// The language columns of the text table, which are also the folders of content/text/.
inline constexpr std::array<std::string_view, 13> kLanguages = {"en", "kr", "zh_cht", "ja", "zh_chs", "tr", "de",
                                                                "es", "fr", "pt",     "ru", "th",     "id"};
inline constexpr std::string_view kEnglish = kLanguages[0];

// The number in a cell, 0 for an empty one; nothing when it is no number or does not fit.
std::optional<int64_t> ParseWhole(std::string_view cell, CellType type = CellType::Int);
std::optional<double> ParseReal(std::string_view cell);

// The balance tables and the texts of a content folder, as they are written. Throws when a table cannot be read.
class Content {
 public:
  using Texts = std::map<std::string, const Row*, std::less<>>;

  explicit Content(const std::filesystem::path& folder);

  const engine::Table& operator[](std::string_view table) const { return balance_.at(table); }
  std::string FileOf(std::string_view table) const;
  // The first row whose cell in that column is the value, or null.
  const Row* Find(std::string_view table, std::string_view column, std::string_view value) const;
  const Row* FindLevel(std::string_view decorationType, std::string_view slot) const;
  const Row* LastPage(std::string_view dialogue) const;
  // 0 when the option is missing.
  double Option(std::string_view key) const;

  // Every text file, by the name of its language's folder.
  const std::map<std::string, std::list<engine::Table>, std::less<>>& textFiles() const { return textFiles_; }
  // The first row of each key.
  const Texts& TextsOf(std::string_view language) const;

 private:
  void ReadLanguage(const std::filesystem::path& folder);

  std::filesystem::path folder_;
  std::map<std::string_view, engine::Table> balance_;
  std::map<std::string, std::list<engine::Table>, std::less<>> textFiles_;
  std::map<std::string, Texts, std::less<>> texts_;
};

// The pieces of a key such as "18_2_1".
std::vector<std::string> SplitKey(std::string_view key);

}  // namespace content
