#pragma once

#include "engine/scene/Time.h"

// A clock that runs only when it is told to.
class Timer {
 public:
  explicit Timer(float time) : time(time) {}

  float Now() const { return static_cast<float>(time); }
  void Update(float timeScale) { time += engine::Time::Delta() * timeScale; }
  bool IsExpired(float t) const { return t <= Now(); }

 private:
  // A float would stop counting sixtieths of a second within a few days.
  double time;
};
