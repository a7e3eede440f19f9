/*
 * Derives the name of the picture that each tool, decoration and customer row needs, and lists the
 * rows whose picture is not there. Undrawn() hands each table to AddUndrawn(), which asks Of() for
 * the name and the caller's `drawn` whether it exists.
 */
#include "data/spec/Pictures.h"

#include <fmt/format.h>

#include "data/spec/FirstSteps.h"
#include "engine/base/Format.h"

namespace SpecPictures {
namespace {

// The number has at least two digits: "rat" and 4 give "rat04_00".
std::string FirstFrame(std::string_view figure, int number) { return fmt::format("{}{:02}_00", figure, number); }

std::string KeyOf(const ToolSpecData& row) { return fmt::format("id {}", row.id); }
std::string KeyOf(const CustomerSpecData& row) { return row.id; }
std::string KeyOf(const DecorationSpecData& row) { return fmt::format("{}_{}", row.type, row.id); }

template <class Row>
void AddUndrawn(std::vector<std::string>& lines, std::string_view table, const std::vector<Row>& rows,
                const std::function<bool(std::string_view)>& drawn) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto picture = Of(rows[i]);
    // A row for which Of() gives no name is passed over and not reported.
    if (picture && !drawn(*picture)) {
      // Rows are counted from 1 in the message.
      lines.push_back(fmt::format("{} row {} ({}): this version has no picture {}, and leaves the row out of play",
                                  table, i + 1, KeyOf(rows[i]), *picture));
    }
  }
}

}  // namespace

std::optional<std::string> Of(const ToolSpecData& row) { return fmt::format("tool_{:02}", row.id); }

std::optional<std::string> Of(const CustomerSpecData& row) {
  const auto pieces = engine::Split(row.id, '_');
  // Only an id of exactly two pieces counts: "cat_3" gives "cat03_00", "special_5" gives
  // "specialguest05_00", and "cat" alone gives none.
  const auto number = pieces.size() == 2 ? engine::ParseInt(pieces[1]) : std::nullopt;
  if (!number) return std::nullopt;
  if (pieces[0] == "cat") return FirstFrame("cat", *number);
  if (pieces[0] == "special") return FirstFrame("specialguest", *number);
  return std::nullopt;
}

std::optional<std::string> Of(const DecorationSpecData& row) {
  // Slot 0 stands for what stands before a level is bought, and is never offered.
  if (row.id == 0) return std::nullopt;
  // The rats' holes are shown by their rats.
  if (row.type == FirstSteps::kRatWorkPlaceType) return FirstFrame("rat", row.id);
  // Only the type is padded: type 8, slot 3 is "deco08_3".
  return fmt::format("deco{:02}_{}", row.type, row.id);
}

std::vector<std::string> Undrawn(const GameSpec& data, const std::function<bool(std::string_view)>& drawn) {
  std::vector<std::string> lines;
  // The lines come out by table, then by row; an empty list means that no named picture is
  // lacking.
  AddUndrawn(lines, "spec_tool", data.spec_tool, drawn);
  AddUndrawn(lines, "spec_decoration", data.spec_decoration, drawn);
  AddUndrawn(lines, "spec_customer", data.spec_customer, drawn);
  return lines;
}

}  // namespace SpecPictures
