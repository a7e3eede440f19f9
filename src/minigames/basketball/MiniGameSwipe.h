#pragma once

#include "core/Prelude.h"

// Turns a quick upward flick on its rectangle into the direction of a throw. Sideways motion counts for less, which
// makes a straight throw easier.
class MiniGameSwipe final : public PointerTarget {
 public:
  // With a direction of length 1.
  Signal<Vec2> onThrow;

 private:
  void Awake() override { node().blocksPointer = true; }
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnPointerUp(const Touch& touch) override;
  void Throw(Vec2 stroke);

  Vec2 downPosition;
  // A fast drag is under way.
  bool down = false;
};
