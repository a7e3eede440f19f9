#pragma once

#include <initializer_list>
#include <string_view>

#include "core/Prelude.h"

class Driver;

// The five screens of the world.
enum class Room { Hall, Lab, Garden, Beach, Road };

// The plain player's gestures, each followed by the pause that a person would make. Unlike the driver's they do not
// throw: what is out of reach is left alone, and the answer is false.
class Hands {
 public:
  explicit Hands(Driver& driver) : driver_(driver) {}

  // Something in the world, where it is now.
  bool Tap(Node& node);
  // A button or card by name, which may have to be scrolled to.
  bool Tap(std::string_view name);
  // The first of them that shows.
  bool TapAny(std::initializer_list<std::string_view> names);
  // The same button again and again, as fast as a thumb goes.
  void Drum(std::string_view name, int times);
  // Waits for a window to come to rest and be read.
  void Look();

  static Room RoomInView();
  static Room RoomOf(const Node& node);
  // One swipe: to that room, or to the hall on the way there.
  void SwipeTowards(Room room);

 private:
  Driver& driver_;
};
