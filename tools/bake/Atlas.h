#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Figure.h"

namespace bake {

// Figures that share pages. An atlas has a folder of its own in the output, with its pages, its rows of the index
// and a fingerprint of what they were made from.
struct Atlas {
  // Changes whenever a pixel or a row of the index might.
  std::string Fingerprint() const;
  // Packs the rendered figures, writes the pages to `output`/`name`, and returns their rows of the index.
  std::string WritePages(const std::filesystem::path& output) const;

  std::string name;  // with '-' for '/'
  std::vector<Figure> figures;
};

inline constexpr std::string_view kIndexHeader =
    "name\tpage\tpageWidth\tpageHeight\tx\ty\tw\th\tpivotX\tpivotY\tdensity\tleft\ttop\tright\tbottom\n";

}  // namespace bake
