#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Image.h"

namespace bake {

// A rectangle in SVG units.
struct Box {
  double x, y, width, height;
};

// Sprites that share one frame: a group of a sheet, or a row of a rig with its animation frames.
struct Figure {
  struct Sprite {
    std::string name;
    // A complete <svg> element that needs nothing else and has no size of its own.
    std::string svg;
    Image image;
  };

  // Gives every sprite its image, and the figure its pivot.
  void Render();

  std::string where;  // "file:line"
  std::string atlas;
  double density = 1.5;
  std::optional<Box> box;
  std::array<double, 4> slice{};
  std::vector<Sprite> sprites;
  double pivotX = 0, pivotY = 0;
};

}  // namespace bake
