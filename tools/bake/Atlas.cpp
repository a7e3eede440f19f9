/*
 * Turns the rendered sprites of an atlas into one raw pixel file and the index rows that locate
 * them, and hashes their sources so that a change can be noticed. Both methods go through figures
 * and sprites in the same order, so reordering them changes the fingerprint as well as the
 * offsets.
 */
#include "Atlas.h"

#include <fmt/format.h>

#include <cmath>

#include "Files.h"

namespace bake {
namespace {

// Around every sprite: transparent, or its own edge again if it has a box.
constexpr int kBorder = 1;

}  // namespace

std::string Atlas::Fingerprint() const {
  std::string sources;
  for (const Figure& figure : figures) {
    // Box and slice are attributes within the document.
    for (const auto& sprite : figure.sprites) sources += sprite.name + sprite.svg;
    // Hashed on its own, because the row of a rig's table can set a density that does not appear
    // in the SVG text.
    sources += fmt::format("{}\n", figure.density);
  }
  return std::to_string(std::hash<std::string>()(sources));
}

std::string Atlas::WritePixels(const fs::path& output) const {
  const std::string file = name + "/pixels.argb";
  std::string pixels;
  std::string rows;
  for (const Figure& figure : figures) {
    for (const auto& sprite : figure.sprites) {
      const Image& image = sprite.image;
      // The offset counts pixels, not bytes, and is taken before the sprite is appended, so it
      // points at the first pixel of the border. Width and height leave the border out: a sprite
      // of 10 by 6 takes 12 by 8, and the next one starts 96 pixels later.
      rows += fmt::format("{}\t{}\t{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}\n", sprite.name, file,
                          pixels.size() / sizeof(uint32_t), image.width(), image.height(), figure.pivotX, figure.pivotY,
                          figure.density, fmt::join(figure.slice, "\t"));
      Image bordered(image.width() + 2 * kBorder, image.height() + 2 * kBorder);
      bordered.Put(image, kBorder, kBorder, figure.box ? kBorder : 0);
      pixels += bordered.bytes();
    }
  }
  WriteFile(output / file, pixels);
  return rows;
}

}  // namespace bake
