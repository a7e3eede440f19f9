/*
 * Turns the bounds of the world plan into a registry that is built at first use, and answers where
 * characters may go. Routes are worked out as keys from a fixed table and then looked up, so a
 * junction that the plan lacks makes Route throw. Points are first fitted to the rectangle and
 * then, in the lab, moved out of the rat holes.
 */
#include "world/EntityBound.h"

#include "engine/base/Random.h"
#include "world/WorldPlan.h"

namespace {

using engine::Vec2;

constexpr std::array kRatHoles{"rat_1", "rat_2", "rat_3", "rat_4", "rat_5", "rat_6"};

// The junctions between the hall and each other area, in walking order from the hall.
const std::map<std::string, std::vector<std::string_view>> kWaysFromHall{
    {"main", {}},
    {"lab", {"bridge_1"}},
    {"park", {"bridge_2_right", "bridge_2_left", "water_pool_corner"}},
    {"park_2", {"bridge_2_right", "bridge_2_left", "water_pool_2_corner"}},
    {"beach", {"bridge_3", "bridge_4"}},
};

// Joins the reversed way from start to the hall with the way from the hall to end. From "park" to
// "lab" that gives water_pool_corner, bridge_2_left, bridge_2_right, bridge_1. An unknown start
// gives an empty route, and "beach" gives bridge_4, bridge_3 whatever the end is.
std::vector<std::string_view> RouteKeys(const std::string& start, const std::string& end) {
  if (!kWaysFromHall.contains(start)) return {};
  std::vector<std::string_view> route(kWaysFromHall.at(start).rbegin(), kWaysFromHall.at(start).rend());
  if (start == "beach") return route;

  // Only the hall leads on to the beach. A walk that leads nowhere else ends at the area's own exit.
  if (!kWaysFromHall.contains(end) || end == start || (end == "beach" && start != "main")) {
    // After the reversal the first junction is the one nearest to start. The hall has none, and
    // resizing its empty route would add an empty key for Find to look up.
    if (!route.empty()) route.resize(1);
    return route;
  }
  const auto& wayIn = kWaysFromHall.at(end);
  // The two parks connect without the detour through the hall, so only their own corners remain.
  if (start.starts_with("park") && end.starts_with("park")) return {route.front(), wayIn.back()};
  route.insert(route.end(), wayIn.begin(), wayIn.end());
  return route;
}

// Moves a value between min and max to the nearer end and keeps one that is already outside. With
// 0 and 10, 3 becomes 0, 7 becomes 10 and 12 stays; the exact middle goes to max.
float PushOut(float value, float min, float max) {
  return value < (min + max) / 2 ? std::min(value, min) : std::max(value, max);
}

}  // namespace

EntityBound::Registry& EntityBound::dic() {
  static Registry registry = [] {
    Registry bounds;
    for (const WorldPlan::Bound& bound : WorldPlan::Get().bounds) {
      // Built in place, since a bound cannot be copied. One with an owner starts out absent.
      bounds.try_emplace(bound.key, bound.key, bound.rect).first->second.present = bound.owner.empty();
    }
    return bounds;
  }();
  return registry;
}

EntityBound& EntityBound::Find(std::string_view key) {
  const auto found = dic().find(key);
  if (found == dic().end()) throw std::out_of_range(fmt::format("The world plan has no bound \"{}\"", key));
  return found->second;
}

// Compares centres, not edges, so a point inside a large area can still get its neighbour. On a
// tie the earlier one in the list wins.
EntityBound& EntityBound::GetClosestBound(Vec2 point) {
  return *std::ranges::min({&Main(), &Lab(), &Park(), &Park2(), &Beach(), &Find("clam")}, {},
                           [point](const EntityBound* area) { return Distance(point, area->Center()); });
}

std::vector<EntityBound*> EntityBound::Route(const EntityBound& start, const EntityBound& end) {
  std::vector<EntityBound*> route;
  for (const std::string_view key : RouteKeys(start.key, end.key)) route.push_back(&Find(key));
  return route;
}

// The holes come second, because clamping to the area afterwards could put the point back into
// one.
Vec2 EntityBound::Clamp(Vec2 point) const { return AvoidRatHoles(rect.Clamp(point)); }

Vec2 EntityBound::Random() const {
  return AvoidRatHoles({engine::Random::Range(rect.min.x, rect.max.x), engine::Random::Range(rect.min.y, rect.max.y)});
}

Vec2 EntityBound::ClampToOutsideBound(Vec2 point) const {
  return {PushOut(point.x, rect.min.x, rect.max.x), PushOut(point.y, rect.min.y, rect.max.y)};
}

// Each hole tests the point as the holes before it left it. Holes that the plan does not have are
// skipped.
Vec2 EntityBound::AvoidRatHoles(Vec2 point) const {
  if (key != "lab") return point;
  for (const char* name : kRatHoles) {
    const auto hole = dic().find(name);
    if (hole != dic().end() && hole->second.IsInBound(point)) point = hole->second.ClampToOutsideBound(point);
  }
  return point;
}
