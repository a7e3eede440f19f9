#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"

// A named rectangle of the world plan in which characters walk, stand or drop things: one of the five areas, the spot
// before a facility, a junction between areas or a patrol strip. Bounds last for the whole run, so a plain pointer to
// one is safe, and two pointers are equal when they name the same bound.
class EntityBound {
 public:
  using Registry = std::map<std::string, EntityBound, std::less<>>;

  EntityBound(std::string key, engine::Rect rect) : key(std::move(key)), rect(rect) {}
  EntityBound(const EntityBound&) = delete;
  EntityBound& operator=(const EntityBound&) = delete;

  // Every bound of the plan by its key.
  static Registry& dic();
  // Throws std::out_of_range, naming the key, when there is no such bound.
  static EntityBound& Find(std::string_view key);

  static EntityBound& Main() { return Find("main"); }
  static EntityBound& Lab() { return Find("lab"); }
  static EntityBound& Park() { return Find("park"); }
  static EntityBound& Park2() { return Find("park_2"); }
  static EntityBound& Beach() { return Find("beach"); }
  static EntityBound& Water() { return Find("water"); }
  static EntityBound& Scratch() { return Find("scratch"); }
  static EntityBound& Tree() { return Find("tree"); }
  static EntityBound& Cleaner() { return Find("cleaner"); }
  static EntityBound& FlowerBed() { return Find("flower_bed"); }
  static EntityBound& PaperDesk() { return Find("paper_desk"); }
  static EntityBound& Refrigerator() { return Find("refrigerator"); }
  static EntityBound& Pool() { return Find("water_pool"); }
  static EntityBound& Pool2() { return Find("water_pool_2"); }
  static EntityBound& Penguin() { return Find("penguin"); }

  // Of the five areas and the clams' strip, the one whose centre is nearest.
  static EntityBound& GetClosestBound(engine::Vec2 point);
  // The junctions that a walk between two areas passes, in order and without the end area.
  static std::vector<EntityBound*> Route(const EntityBound& start, const EntityBound& end);

  engine::Vec2 Center() const { return rect.Center(); }
  bool IsInBound(engine::Vec2 point) const { return rect.Contains(point); }
  // In the lab, both keep out of the rat holes.
  engine::Vec2 Clamp(engine::Vec2 point) const;
  engine::Vec2 Random() const;
  // A point inside lands on the corner of its quarter.
  engine::Vec2 ClampToOutsideBound(engine::Vec2 point) const;

  const std::string key;
  const engine::Rect rect;
  // The spot before a facility is present only while the facility's prop is shown; the prop keeps this up to date.
  bool present = true;

 private:
  engine::Vec2 AvoidRatHoles(engine::Vec2 point) const;
};
