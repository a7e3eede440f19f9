/*
 * Reads the whole file in the constructor: the first line that is neither empty nor a comment
 * becomes the header, and each later one a row that keeps its line number for error messages. A
 * row finds its cell by the column's name at each read, through a pointer back to the table.
 * Numbers are parsed only when asked for, so a malformed one throws at that read and not at
 * loading.
 */
#include "engine/base/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>

namespace engine {
namespace {

std::vector<std::string> SplitCells(std::string_view line) {
  // Starts with one cell, so two tabs give three cells, and a tab at the end of the line adds an
  // empty one.
  std::vector<std::string> cells(1);
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') {
      cells.emplace_back();
    } else if (line.substr(i).starts_with("\\n")) {
      cells.back() += '\n';
      ++i;
    } else {
      cells.back() += line[i];
    }
  }
  return cells;
}

template <class Number>
Number ReadNumber(const Table::Row& row, std::string_view column, Number value) {
  const std::string& cell = row[column];
  if (cell.empty()) return value;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // Parsing must use up the whole cell: "5x" stops at the x and throws, as does "1.5" read as an
  // int. A leading space or plus sign is refused too.
  if (error != std::errc() || end != cell.data() + cell.size()) {
    row.Fail(fmt::format("'{}' is no number that fits {}", cell, column));
  }
  return value;
}

// What an editor on another system may add: a mark of the encoding before the first row, and a return before each
// line's end.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void RemoveEditorMarks(std::string& line, bool first) {
  if (first && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (line.ends_with('\r')) line.pop_back();
}

}  // namespace

Table::Table(const std::filesystem::path& file) : file_(file.string()) {
  std::ifstream input(file);
  if (!input) throw std::runtime_error("cannot read " + file_);
  std::string line;
  for (int number = 1; std::getline(input, line); ++number) {
    RemoveEditorMarks(line, number == 1);
    // Comes after the marks are removed, so a line that held only a return counts as empty.
    if (line.empty() || line.starts_with('#')) continue;
    if (columns_.empty()) {
      columns_ = SplitCells(line);
      continue;
    }
    const Row& row = rows_.emplace_back(Row(*this, number, SplitCells(line)));
    if (row.cells_.size() > columns_.size()) row.Fail("more cells than columns");
  }
}

const std::string& Table::Row::operator[](std::string_view column) const {
  static const std::string kEmpty;
  const auto& columns = table_->columns_;
  const size_t index = std::ranges::find(columns, column) - columns.begin();
  // An unknown column gives the index columns_.size(), which no row reaches, since the constructor
  // refuses longer rows.
  return index < cells_.size() ? cells_[index] : kEmpty;
}

float Table::Row::Float(std::string_view column, float fallback) const { return ReadNumber(*this, column, fallback); }
int Table::Row::Int(std::string_view column, int fallback) const { return ReadNumber(*this, column, fallback); }

std::string Table::Row::Where() const { return fmt::format("{}:{}", table_->file_, line_); }

void Table::Row::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {}", Where(), problem));
}

}  // namespace engine
