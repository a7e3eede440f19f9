#pragma once

#include "core/Prelude.h"

// Turns the finger into a drag along one axis, in pixels of the screen, for WorldCamera to follow. A touch becomes a
// drag when it is held, or as soon as it moves fast.
class MonoSwipe final : public Component {
 public:
  static void EndDrag() { press = pressX = pressY = false; }

  // While set, swiping is ignored.
  static inline bool locked = false;
  // A drag is under way, and the axis that it has taken.
  static inline bool press = false;
  static inline bool pressX = false;
  static inline bool pressY = false;
  // Where the drag began, less where the finger is.
  static inline Vec2 diff;

 private:
  void Update() override;
  bool BecomesDrag(Vec2 finger);
  void Follow(Vec2 finger);

  // The seconds of holding that make a drag, and those held so far.
  static constexpr float delay = 0.421f;
  float delayDelta = 0;
  // Where the finger was last seen while it was not yet dragging.
  Vec2 temp;
  Vec2 firstMousePosition;
};
