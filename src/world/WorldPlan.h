#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"

// The screen that a prop stands on. The first three values are the camera's columns.
enum class EntityBoundType { GARDEN = -1, MAIN = 0, LAB = 1, BEACH = 2 };

// Where everything stands, in world units: the tables of content/world/, which explain their own columns.
class WorldPlan {
 public:
  struct Bound {
    std::string key;
    engine::Rect rect;
    // The decoration that must be shown for the bound to be present; empty when it always is.
    std::string owner;
  };

  struct Prop {
    std::string id;
    engine::Vec2 position;
    engine::Vec2 size;
    EntityBoundType screen = EntityBoundType::MAIN;
    // Lies on the floor, under everything that stands.
    bool flat = false;
    // Sorted as if it stood this much farther back.
    float depth = 0;
  };

  struct Piece {
    enum class Draw { Plain, Tiled, Sliced };

    // More than one are shown in turn.
    std::vector<std::string> sprites;
    bool standing = false;
    engine::Vec2 position;
    Draw draw = Draw::Plain;
    // Of a tiled or sliced piece; a side of 0 is the sprite's own.
    engine::Vec2 size;
    // Of a plain piece; a negative one mirrors it.
    float scale = 1;
  };

  static constexpr int kTableCount = 6;

  // The game's own plan, read when it is first asked for.
  static const WorldPlan& Get();
  // Throws std::runtime_error, naming file and line, for a row that makes no sense.
  explicit WorldPlan(const std::filesystem::path& folder);

  // Both throw std::out_of_range, naming what is missing.
  engine::Vec2 Spot(const std::string& name) const;
  // The anchor of a table, counted from 1.
  engine::Vec2 TableAnchor(int id) const;

  std::vector<Bound> bounds;
  std::vector<Prop> props;
  std::vector<Piece> scenery;

 private:
  void ReadPlan(const std::filesystem::path& file);
  void ReadScenery(const std::filesystem::path& file);

  std::map<std::string, engine::Vec2> spots_;
  std::map<int, engine::Vec2> tables_;
};
