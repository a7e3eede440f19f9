/*
 * Lays out the sprites of an atlas on PNG pages for people to look at. BreakIntoLines fills lines
 * from left to right, WriteContactSheets gathers as many lines as fit on a page, and WriteSheet
 * draws them with cairo. Layout and drawing share the same measures, so the height added up for a
 * page is the height that its lines use.
 */
#include "ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "Atlas.h"
#include "Files.h"

namespace bake {
namespace {

constexpr int kSide = 1800;
constexpr int kGap = 14;
constexpr int kFontSize = 14;
constexpr int kLetterWidth = 8;
constexpr int kCaptionHeight = 20;
// Larger sprites are shown reduced.
constexpr double kLargestSprite = 1200;

// A sprite with the room it takes in a line, which is the wider of the reduced picture and an
// estimate of its caption. A picture of 2400 by 600 gets scale 0.5 and takes 1200 by 300; one 10
// wide with a name of 12 letters takes 96.
struct Entry {
  explicit Entry(Figure::Sprite& shown)
      : sprite(&shown),
        scale(std::min(1.0, kLargestSprite / std::max(shown.image.width(), shown.image.height()))),
        width(std::max(int(shown.image.width() * scale), int(shown.name.size()) * kLetterWidth)),
        height(int(shown.image.height() * scale)) {}

  Figure::Sprite* sprite;
  // Must be declared before width and height: members are initialized in this order, and both are
  // computed from it.
  double scale;
  int width, height;
  int x = 0;
};

// Sprites that stand side by side on one base line.
struct Line {
  int Advance() const { return height + kCaptionHeight + kGap; }

  std::vector<Entry> entries;
  // The width starts with the left margin and includes the gap after each entry, so it is also the
  // x of the next one.
  int width = kGap, height = 0;
};

fs::path SheetFile(const std::string& atlas, const fs::path& folder, int number) {
  return folder / (number == 1 ? atlas + ".png" : fmt::format("{}-{}.png", atlas, number));
}

std::vector<Line> BreakIntoLines(Atlas& atlas) {
  // One line exists from the start, so back() is valid; an atlas without sprites still gets a
  // small empty sheet.
  std::vector<Line> lines(1);
  for (Figure& figure : atlas.figures) {
    for (auto& sprite : figure.sprites) {
      Entry entry(sprite);
      if (lines.back().width + entry.width + kGap > kSide) lines.emplace_back();
      Line& line = lines.back();
      entry.x = line.width;
      // A first entry 100 wide stands at x 14 and brings the width to 128, where the second one
      // begins.
      line.width += entry.width + kGap;
      line.height = std::max(line.height, entry.height);
      line.entries.push_back(entry);
    }
  }
  return lines;
}

void DrawEntry(cairo_t* cairo, const Entry& entry, int baseLine) {
  Image& image = entry.sprite->image;
  cairo_save(cairo);
  // Centres the picture when its caption is the wider of the two.
  const int indent = int(entry.width - image.width() * entry.scale) / 2;
  // Moved before scaling, so that the position counts in pixels of the sheet and only the picture
  // shrinks. The restore below brings the caption back to normal size.
  cairo_translate(cairo, entry.x + indent, baseLine - entry.height);
  cairo_scale(cairo, entry.scale, entry.scale);
  // Kept in a variable because cairo_get_target hands out the surface without a reference of its
  // own.
  const Image::Painter source = image.Paint();
  cairo_set_source_surface(cairo, cairo_get_target(source.get()), 0, 0);
  cairo_paint(cairo);
  cairo_restore(cairo);

  cairo_text_extents_t text;
  cairo_text_extents(cairo, entry.sprite->name.c_str(), &text);
  cairo_move_to(cairo, entry.x + (entry.width - text.x_advance) / 2, baseLine + kCaptionHeight - 2);
  cairo_show_text(cairo, entry.sprite->name.c_str());
}

void WriteSheet(const std::vector<Line>& lines, int height, const fs::path& file) {
  Image sheet(std::ranges::max(lines, {}, &Line::width).width, height);
  const Image::Painter painter = sheet.Paint();
  cairo_t* cairo = painter.get();
  cairo_set_source_rgb(cairo, 1, 0.973, 0.918);
  cairo_paint(cairo);
  cairo_set_source_rgb(cairo, 0.357, 0.251, 0.204);
  cairo_select_font_face(cairo, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo, kFontSize);
  int top = kGap;
  for (const Line& line : lines) {
    // All entries of a line get the same base line, so shorter pictures leave their free space
    // above them.
    for (const Entry& entry : line.entries) DrawEntry(cairo, entry, top + line.height);
    top += line.Advance();
  }
  // Cairo reports a failure only through the status, so it is turned into an exception here.
  if (cairo_surface_write_to_png(cairo_get_target(cairo), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

void WriteContactSheets(Atlas& atlas, const fs::path& folder) {
  const std::vector<Line> lines = BreakIntoLines(atlas);
  auto next = lines.begin();
  for (int number = 1; next != lines.end(); ++number) {
    const auto first = next;
    int height = kGap;
    // A line is at most 1200 + 20 + 14 = 1234 high, so with the top gap one always fits within
    // 1800. Each sheet thus takes at least one line and the outer loop comes to an end;
    // kLargestSprite and kSide have to keep that relation.
    for (; next != lines.end() && height + next->Advance() <= kSide; ++next) height += next->Advance();
    WriteSheet({first, next}, height, SheetFile(atlas.name, folder, number));
  }
}

void RemoveContactSheets(const std::string& atlas, const fs::path& folder) {
  // Stops at the first number that has no file, which relies on the sheets being numbered from 1
  // without gaps.
  for (int number = 1; fs::remove(SheetFile(atlas, folder, number));) ++number;
}

}  // namespace bake
