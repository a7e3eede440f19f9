#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Figure.h"

namespace bake {

// The figures of one SVG file, not yet rendered: the rows of its table if it is a rig, else its top-level groups.
// They belong to `atlas` unless a row says otherwise.
std::vector<Figure> ReadDrawing(const std::filesystem::path& file, const std::string& atlas);

}  // namespace bake
