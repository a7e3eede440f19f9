#include "Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Files.h"

namespace bake {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
// Around every sprite: transparent, or its own edge again if it has a box.
constexpr int kBorder = 1;

// A sprite with its border, and the place found for it.
struct Cell {
  int width() const { return sprite->image.width() + 2 * kBorder; }
  int height() const { return sprite->image.height() + 2 * kBorder; }

  const Figure* figure;
  const Figure::Sprite* sprite;
  size_t page = 0;
  int x = 0, y = 0;
};

// The part of a page in use, and the rectangles that are still free.
struct Page {
  // Puts the cell into the topmost free rectangle that holds it, and keeps what is left beside and below it.
  bool Place(Cell& cell) {
    const auto room = std::ranges::find_if(
        free, [&](const Area& area) { return area.width() >= cell.width() && area.height() >= cell.height(); });
    if (room == free.end()) return false;
    const Area whole = *room;
    const Area taken{whole.left, whole.top, whole.left + cell.width(), whole.top + cell.height()};
    *room = {taken.right, whole.top, whole.right, taken.bottom};
    free.push_back({whole.left, taken.bottom, whole.right, whole.bottom});
    std::ranges::sort(free, {}, [](const Area& area) { return std::pair(area.top, area.left); });
    used = used.Union(taken);
    cell.x = taken.left + kBorder;
    cell.y = taken.top + kBorder;
    return true;
  }

  std::vector<Area> free;
  Area used;
};

// Tallest first, each on the first page that has room.
std::vector<Page> Pack(std::vector<Cell>& cells, int pageWidth) {
  std::vector<Cell*> order;
  for (Cell& cell : cells) order.push_back(&cell);
  std::ranges::sort(order, {}, [](const Cell* cell) { return std::pair(-cell->height(), cell); });
  std::vector<Page> pages;
  for (Cell* cell : order) {
    for (cell->page = 0; cell->page < pages.size() && !pages[cell->page].Place(*cell);) ++cell->page;
    if (cell->page < pages.size()) continue;
    const bool oversized = cell->width() > pageWidth || cell->height() > kPageHeight;
    const Area room = oversized ? Area{0, 0, cell->width(), cell->height()} : Area{0, 0, pageWidth, kPageHeight};
    pages.emplace_back(Page{.free = {room}}).Place(*cell);
  }
  return pages;
}

// Tries narrower pages too, and takes the fewest pages, then the fewest pixels.
std::vector<Page> PackTightly(std::vector<Cell>& cells) {
  constexpr int kWidthStep = 64;
  std::vector<std::tuple<size_t, long, int>> trials;
  for (int width = kWidthStep; width <= kPageWidth; width += kWidthStep) {
    const std::vector<Page> pages = Pack(cells, width);
    long pixels = 0;
    for (const Page& page : pages) pixels += long(page.used.width()) * page.used.height();
    trials.emplace_back(pages.size(), pixels, width);
  }
  return Pack(cells, std::get<int>(std::ranges::min(trials)));
}

}  // namespace

std::string Atlas::Fingerprint() const {
  std::string sources;
  for (const Figure& figure : figures) {
    // Box and slice are attributes within the document.
    for (const auto& sprite : figure.sprites) sources += sprite.name + sprite.svg;
    sources += fmt::format("{}\n", figure.density);
  }
  return std::to_string(std::hash<std::string>()(sources));
}

std::string Atlas::WritePages(const fs::path& output) const {
  std::vector<Cell> cells;
  for (const Figure& figure : figures) {
    for (const auto& sprite : figure.sprites) cells.push_back({&figure, &sprite});
  }
  std::vector<Image> pages;
  for (const Page& page : PackTightly(cells)) pages.emplace_back(page.used.width(), page.used.height());

  const auto pageFile = [&](size_t page) { return fmt::format("{}/{}.argb", name, page); };
  std::string rows;
  for (const auto& [figure, sprite, number, x, y] : cells) {
    Image& page = pages[number];
    page.Put(sprite->image, x, y, figure->box ? kBorder : 0);
    rows += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}\n", sprite->name, pageFile(number),
                        page.width(), page.height(), x, y, sprite->image.width(), sprite->image.height(),
                        figure->pivotX, figure->pivotY, figure->density, fmt::join(figure->slice, "\t"));
  }
  for (size_t number = 0; number < pages.size(); ++number) WriteFile(output / pageFile(number), pages[number].bytes());
  return rows;
}

}  // namespace bake
