#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Element.h"

namespace engine {
class Table;
}

namespace bake {

// A row of a rig's table: the colours and the parts that make one character out of the shared drawing.
class Variant {
 public:
  // Every row, its empty cells filled from the row that it is `like`.
  static std::vector<Variant> ReadAll(const engine::Table& table);

  const std::string& where() const { return where_; }
  const std::string& atlas() const { return atlas_; }
  // Pixels per unit, where the row wants others than the drawing's.
  std::optional<double> density() const { return density_; }

  // One variant for each number of the cells that hold a range.
  std::vector<Variant> Frames() const;
  std::string Name() const;
  // A copy of the drawing in this variant's colours, without the parts that it does not show.
  Element Dress(const Element& element) const;

 private:
  bool Shows(const Element& element) const;
  // The CSS that this variant gives to an element of these classes.
  std::string Colours(const std::string& classes) const;

  std::string where_, name_, atlas_;
  std::optional<double> density_;
  std::map<std::string, std::vector<std::string>> words_;  // by column
};

}  // namespace bake
