/*
 * Reads two tables into plain lists and maps that the rest of the world is built from. The plan
 * table holds bounds, props, tables and spots, told apart by the kind column, while the scenery
 * table holds the pieces of the picture. The helpers check cells as they convert them and report a
 * bad one through its row, so a mistake in the content stops the loading instead of leaving a gap
 * in the world.
 */
#include "world/WorldPlan.h"

#include <iterator>
#include <set>
#include <sstream>

#include "engine/base/Assets.h"
#include "engine/base/Table.h"

namespace {

using engine::Vec2;
using Row = engine::Table::Row;

// Maps the word in a cell to its value. An empty cell is accepted only where "" is among the
// choices, and the end of the function relies on Fail not returning.
template <class Value>
Value Choice(const Row& row, std::string_view column,
             std::initializer_list<std::pair<std::string_view, Value>> choices) {
  for (const auto& [word, value] : choices) {
    if (row[column] == word) return value;
  }
  row.Fail(fmt::format("unknown {} \"{}\"", column, row[column]));
}

// Splits at any run of white space, so a blank cell gives an empty list.
std::vector<std::string> Words(const std::string& cell) {
  std::istringstream words(cell);
  return {std::istream_iterator<std::string>(words), {}};
}

Vec2 ReadPoint(const Row& row, const std::string& text) {
  std::istringstream stream(text);
  Vec2 point;
  char comma = 0;
  // The whole text must be used up: "3,4" passes, while "3;4" fails at the comma and "3,4x" at the
  // end. As Words splits at spaces, "3, 4" in a cell arrives as two broken points.
  if (!(stream >> point.x >> comma >> point.y) || comma != ',' || !stream.eof()) {
    row.Fail(fmt::format("\"{}\" is not a point x,y", text));
  }
  return point;
}

Vec2 ReadSize(const Row& row) { return {row.Float("width"), row.Float("height")}; }

WorldPlan::Prop ReadProp(const Row& row, Vec2 position) {
  using enum EntityBoundType;
  // The depth column holds either the word "flat" or a number, so it must not be read as a number
  // before this test.
  const bool flat = row["depth"] == "flat";
  return {.id = row["key"],
          .position = position,
          .size = ReadSize(row),
          .screen = Choice<EntityBoundType>(row, "screen",
                                            {{"garden", GARDEN}, {"main", MAIN}, {"lab", LAB}, {"beach", BEACH}}),
          .flat = flat,
          .depth = flat ? 0 : row.Float("depth")};
}

}  // namespace

const WorldPlan& WorldPlan::Get() {
  // Read once and kept for the whole run. If the constructor throws, nothing is stored and the
  // next call reads the files again.
  static const WorldPlan plan(engine::Assets::Path("world"));
  return plan;
}

WorldPlan::WorldPlan(const std::filesystem::path& folder) {
  ReadPlan(folder / "plan.tsv");
  ReadScenery(folder / "scenery.tsv");
}

Vec2 WorldPlan::Spot(const std::string& name) const {
  if (!spots_.contains(name)) throw std::out_of_range(fmt::format("The world plan has no spot \"{}\"", name));
  return spots_.at(name);
}

Vec2 WorldPlan::TableAnchor(int id) const {
  if (!tables_.contains(id)) throw std::out_of_range(fmt::format("The world plan has no table {}", id));
  return tables_.at(id);
}

void WorldPlan::ReadPlan(const std::filesystem::path& file) {
  // Pairs of kind and key, so a bound and a prop may share a key but two props may not.
  std::set<std::pair<std::string, std::string>> seen;
  // The table is declared in the loop's head to keep it alive while its rows are visited.
  for (const engine::Table table(file); const Row& row : table) {
    const std::string& kind = row["kind"];
    const std::string& key = row["key"];
    if (!seen.emplace(kind, key).second) row.Fail(fmt::format("a second {} \"{}\"", kind, key));

    const Vec2 position{row.Float("x"), row.Float("y")};
    if (kind == "bound") {
      bounds.push_back({key, engine::Rect::Around(position, ReadSize(row)), row["owner"]});
    } else if (kind == "prop") {
      props.push_back(ReadProp(row, position));
    } else if (kind == "table") {
      // The key of a table row has to be a whole number, unlike those of the other kinds.
      tables_[row.Int("key")] = position;
    } else if (kind == "spot") {
      spots_[key] = position;
    } else {
      row.Fail(fmt::format("unknown kind \"{}\"", kind));
    }
  }
}

void WorldPlan::ReadScenery(const std::filesystem::path& file) {
  using enum Piece::Draw;
  for (const engine::Table table(file); const Row& row : table) {
    Piece piece{.sprites = Words(row["sprite"]),
                .standing = Choice<bool>(row, "layer", {{"ground", false}, {"standing", true}}),
                .draw = Choice<Piece::Draw>(row, "draw", {{"", Plain}, {"tiled", Tiled}, {"sliced", Sliced}}),
                .size = ReadSize(row),
                .scale = row.Float("scale", 1)};
    // Scenery takes the first sprite of a piece without checking, so an empty list must not get
    // past here.
    if (piece.sprites.empty()) row.Fail("no sprite");
    // One row can place the same piece several times: "1,2 3,4" adds two that differ only in
    // position, and an empty cell adds none.
    for (const std::string& point : Words(row["at"])) {
      piece.position = ReadPoint(row, point);
      scenery.push_back(piece);
    }
  }
}
