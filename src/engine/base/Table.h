#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A table of tab-separated text with a header row: the form of all content. Empty lines and lines that start with
// '#' are skipped, and "\n" in a cell is a line break. Every error is a std::runtime_error that names file and line.
class Table {
 public:
  class Row {
   public:
    // The cell under a heading; empty when the row is short or the table has no such column.
    const std::string& operator[](std::string_view column) const;
    // An empty cell reads as the fallback.
    float Float(std::string_view column, float fallback = 0) const;
    int Int(std::string_view column, int fallback = 0) const;

    // "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

   private:
    friend class Table;
    Row(const Table& table, int line, std::vector<std::string> cells)
        : table_(&table), line_(line), cells_(std::move(cells)) {}

    const Table* table_;
    int line_;
    std::vector<std::string> cells_;
  };

  explicit Table(const std::filesystem::path& file);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::vector<std::string>& columns() const { return columns_; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::string file_;
  std::vector<std::string> columns_;
  std::vector<Row> rows_;
};

}  // namespace engine
