#pragma once

// The first include of the game's headers: the engine, without its namespace.

#include "core/Localization.h"
#include "engine/Engine.h"

using namespace engine;

// The pool of pickups, effects, cats, trash and item drops.
inline ObjectPool& CorePool() {
  static ObjectPool pool("Core");
  return pool;
}
