#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

// The base of components that react to the finger. A press goes to the targets of the node under it (a rectangle
// that blocks the pointer, or a collider in the world), or else of its nearest ancestor that has any.
class PointerTarget : public Component {
 public:
  virtual void OnPointerDown(const Touch&) {}
  // The press has ended: the finger has lifted, anywhere, or a drag has taken it over.
  virtual void OnPointerUp(const Touch&) {}
  // The finger has slid off the pressed node.
  virtual void OnPointerExit(const Touch&) {}
  // After OnPointerUp, when the finger has lifted on the pressed node.
  virtual void OnPointerClick(const Touch&) {}

  // A moving finger goes to the nearest target that takes drags, which may be an ancestor of the pressed node.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDrag(const Touch&) {}
  virtual void OnEndDrag(const Touch&) {}
  virtual void OnWheel(float /*notches*/) {}
};

// The tap area of an object in the world, in its node's space.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Rect box = {}, int priority = 0) : box(box), priority(priority) {}

  Rect box;
  // Where areas overlap, the highest priority takes the press, and among equals the one drawn in front.
  int priority;

  Rect WorldBox() const { return node().WorldTransform().Bounds(box); }
};

}  // namespace engine
