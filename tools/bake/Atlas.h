#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Figure.h"

namespace bake {

// Figures that are baked together. An atlas has a folder of its own in the output, with its pixels, its rows of the
// index and a fingerprint of what they were made from.
struct Atlas {
  // Changes whenever a pixel or a row of the index might.
  std::string Fingerprint() const;
  // Writes the rendered sprites one after another into `output`/`name`, and returns their rows of the index.
  std::string WritePixels(const std::filesystem::path& output) const;

  std::string name;  // with '-' for '/'
  std::vector<Figure> figures;
};

inline constexpr std::string_view kIndexHeader =
    "name\tfile\toffset\tw\th\tpivotX\tpivotY\tdensity\tleft\ttop\tright\tbottom\n";

}  // namespace bake
