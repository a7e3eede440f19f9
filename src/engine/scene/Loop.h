#pragma once

#include <functional>

#include "engine/base/Signal.h"
#include "engine/scene/Time.h"

namespace engine {

// The life of a frame. The window calls it by the real clock; the driver and the tests call it directly.
class Loop {
 public:
  // One frame of that length. Without a way to draw, nothing is drawn.
  static void Step(double seconds = 1.0 / 60, const std::function<void()>& draw = {});
  // As many frames of 1/60 s as fill that time.
  static void Run(double seconds);

  // Tells the game that it has gone to the background (true) or come back (false). No frames run in between.
  static inline Signal<bool> OnApplicationPause;

  // Asks for the run to end after this frame.
  static void Quit() { quitting_ = true; }
  static bool Quitting() { return quitting_; }

 private:
  static void RunFixedSteps(double seconds);

  static inline double unsteppedTime_ = 0;
  static inline bool quitting_ = false;
};

}  // namespace engine
