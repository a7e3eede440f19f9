#pragma once

#include "engine/base/Math.h"

// One of the hall's six places where a cat sits and orders. It can be given to a cat once its seat is bought.
class Table {
 public:
  // The table with that number, from 1, at its place in the world plan.
  explicit Table(int id);

  bool IsUseAble() const;

  int id;
  // The anchor; a seated cat's feet are 0.5 below it.
  engine::Vec2 root;
  bool InUse = false;
};
