#pragma once

#include <map>
#include <optional>

namespace engine {

// Hands out rectangles of a sheet, and takes them back. Those of a like height stand side by side on a shelf, and a
// shelf that has become empty makes room for any other.
class ShelfPacker {
 public:
  struct Place {
    int x, y, width;
  };

  ShelfPacker(int width, int height) : width_(width), rows_(height) {}

  // None when there is no room.
  std::optional<Place> Take(int width, int height);
  void GiveBack(const Place& place);

 private:
  // The free stretches of a line.
  class Gaps {
   public:
    explicit Gaps(int length) : lengthByStart_{{0, length}} {}

    std::optional<int> Take(int length);
    void GiveBack(int start, int length);

   private:
    std::map<int, int> lengthByStart_;
  };

  struct Shelf {
    int height;
    Gaps columns;
    int taken = 0;
  };

  int width_;
  Gaps rows_;
  std::map<int, Shelf> shelfByY_;
};

}  // namespace engine
