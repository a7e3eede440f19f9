#include "drive/player/Hands.h"

#include "drive/Driver.h"
#include "world/WorldCamera.h"

namespace {

// With the tap itself, two and a half taps a second when each must be aimed, and five on one spot.
constexpr double kAimSeconds = 0.35;
constexpr double kDrumSeconds = 0.15;
constexpr double kLookSeconds = 0.8;

// From the middle of the hall to where the next rooms begin, in world units.
constexpr Vec2 kHallReach{8.5f, 14};
// By room.
constexpr Vec2 kWayFromHall[]{{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};

Room RoomAt(Vec2 point, Vec2 reach) {
  if (std::abs(point.x) > reach.x) return point.x > 0 ? Room::Lab : Room::Garden;
  if (std::abs(point.y) > reach.y) return point.y > 0 ? Room::Road : Room::Beach;
  return Room::Hall;
}

Vec2 WayFromHall(Room room) { return kWayFromHall[static_cast<size_t>(room)]; }

}  // namespace

bool Hands::Tap(Node& node) {
  const std::optional<Vec2> point = Sight().TapPoint(node);
  if (!point) return false;
  driver_.Tap(Screen::ToWindow(*point));
  driver_.Wait(kAimSeconds);
  return true;
}

bool Hands::Tap(std::string_view name) {
  if (!Driver::Shown(name) || !driver_.TryTap(name)) return false;
  driver_.Wait(kAimSeconds);
  return true;
}

bool Hands::TapAny(std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [this](std::string_view name) { return Tap(name); });
}

void Hands::Drum(std::string_view name, int times) {
  for (int tap = 0; tap < times; ++tap) {
    const std::optional<Vec2> point = Driver::FirstTapPoint(name);
    if (!point) return;
    driver_.Tap(Screen::ToWindow(*point));
    driver_.Wait(kDrumSeconds);
  }
}

void Hands::Look() { driver_.Wait(kLookSeconds); }

Room Hands::RoomInView() {
  return RoomAt({static_cast<float>(WorldCamera::X), static_cast<float>(WorldCamera::Y)}, {});
}

Room Hands::RoomOf(const Node& node) { return RoomAt(node.WorldPosition(), kHallReach); }

void Hands::SwipeTowards(Room room) {
  const Vec2 way = RoomInView() == Room::Hall ? WayFromHall(room) : -WayFromHall(RoomInView());
  const Vec2 middle = Screen::WindowSize() / 2;
  // The finger pulls the world the other way, and the picture's y points down.
  const Vec2 pull = middle * Vec2{-0.6f * way.x, 0.45f * way.y};
  driver_.Swipe(middle - pull, middle + pull);
  Look();
}
