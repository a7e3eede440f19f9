#pragma once

#include <span>

#include "engine/input/PointerTarget.h"
#include "engine/render/Stage.h"

namespace engine {

// Turns the finger's movements into calls on the pointer targets under it.
class PointerRouter {
 public:
  // The node that takes the pointer at a point of the screen: the interface first, then the world's colliders.
  static Node* HitTest(Vec2 screenPoint);
  // The same on a stage that was collected before, for trying many points.
  static Node* HitTest(Vec2 screenPoint, std::span<const Stage::Item> items);
  // The node whose targets get a press on that one.
  static Node* Receiver(Node* hit);

  void Route(const Touch& touch);
  void Scroll(Vec2 screenPoint, float notches);
  bool OverUI() const { return overUI_; }

 private:
  void Press(Node* hit, const Touch& touch);
  void Hold(Node* hit, const Touch& touch);
  void Release(const Touch& touch);
  bool IsOnPressed(Node* hit, const Touch& touch) const;
  void Tell(void (PointerTarget::*hook)(const Touch&), const Touch& touch) const;

  Weak<Node> pressed_;
  int pressedLife_ = 0;
  Weak<PointerTarget> dragTarget_;
  Vec2 pressPosition_;
  bool dragging_ = false;
  bool inside_ = false;
  bool overUI_ = false;
};

}  // namespace engine
