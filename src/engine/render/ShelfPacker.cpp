/*
 * Packs rectangles onto shelves that run the full width. Take looks for a gap on a shelf of the
 * matching height and opens a new shelf when there is none; GiveBack frees the place, and the
 * shelf too once it is empty. The same Gaps keeps the free stretches along a shelf and the free
 * rows.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Four heights to every doubling: few kinds of shelf, and none more than a quarter too high.
int ShelfHeightFor(int height) {
  constexpr int kFinestStep = 16;
  // A height of 150 has steps of 32 and gets 160; one of 5 gets 16.
  const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4, kFinestStep);
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<int> ShelfPacker::Gaps::Take(int length) {
  const auto gap = std::ranges::find_if(lengthByStart_, [&](const auto& free) { return free.second >= length; });
  if (gap == lengthByStart_.end()) return std::nullopt;
  const auto [start, room] = *gap;
  lengthByStart_.erase(gap);
  if (room > length) lengthByStart_[start + length] = room - length;
  return start;
}

void ShelfPacker::Gaps::GiveBack(int start, int length) {
  // Joins the gap that follows, then the one before, so neighbouring gaps do not stay split.
  // Giving back 10 to 30 between gaps 0 to 10 and 30 to 40 leaves one from 0 to 40.
  if (const auto after = lengthByStart_.extract(start + length)) length += after.mapped();
  const auto gap = lengthByStart_.emplace(start, length).first;
  if (gap == lengthByStart_.begin()) return;
  if (auto& [from, room] = *std::prev(gap); from + room == start) {
    room += length;
    lengthByStart_.erase(gap);
  }
}

std::optional<ShelfPacker::Place> ShelfPacker::Take(int width, int height) {
  if (width > width_) return std::nullopt;
  const int shelfHeight = ShelfHeightFor(height);
  for (auto& [y, shelf] : shelfByY_) {
    if (const auto x = shelf.height == shelfHeight ? shelf.columns.Take(width) : std::nullopt) {
      ++shelf.taken;
      return Place{*x, y, width};
    }
  }
  const std::optional<int> y = rows_.Take(shelfHeight);
  if (!y) return std::nullopt;
  shelfByY_.emplace(*y, Shelf{shelfHeight, Gaps(width_)});
  // Goes no deeper than once, as the new shelf is empty and the width was checked above.
  return Take(width, height);
}

void ShelfPacker::GiveBack(const Place& place) {
  Shelf& shelf = shelfByY_.at(place.y);
  shelf.columns.GiveBack(place.x, place.width);
  // An empty shelf returns its rows, which may then serve another height.
  if (--shelf.taken > 0) return;
  rows_.GiveBack(place.y, shelf.height);
  shelfByY_.erase(place.y);
}

}  // namespace engine
