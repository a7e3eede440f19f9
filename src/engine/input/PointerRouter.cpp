/*
 * Turns one touch into hooks on the targets of the pressed node and on a drag target, both chosen
 * at the press. Route finds the node under the finger, then runs Press for a new touch, or Hold
 * and finally Release for a running one. Hooks may change the scene, so both are kept as Weak and
 * tested again before use.
 */
#include "engine/input/PointerRouter.h"

#include <ranges>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

// Pixels that a finger may wobble before a press becomes a drag.
constexpr float kDragThreshold = 18;
// Canvas units around a pressed button that still count as on it: it may have shrunk under the finger.
constexpr float kPressSlack = 12;

template <class T>
std::vector<T*> Live(const Node& node) {
  std::vector<T*> found;
  for (const auto& component : node.components()) {
    auto* typed = dynamic_cast<T*>(component.get());
    if (typed && typed->ActiveAndEnabled()) found.push_back(typed);
  }
  return found;
}

PointerTarget* DragTarget(const Node* node) {
  for (; node; node = node->parent()) {
    for (PointerTarget* target : Live<PointerTarget>(*node)) {
      if (target->TakesDrags()) return target;
    }
  }
  return nullptr;
}

}  // namespace

Node* PointerRouter::HitTest(Vec2 screenPoint) { return HitTest(screenPoint, Stage::Collect()); }

Node* PointerRouter::HitTest(Vec2 screenPoint, std::span<const Stage::Item> items) {
  const Vec2 point = Screen::ToCanvas(screenPoint);
  const BoxCollider* best = nullptr;
  // The first blocking canvas rectangle met wins outright, even over a collider found earlier in
  // the walk. Colliders compete only with each other, and the strict comparison keeps the one met
  // first among equals: a second collider of priority 2 does not replace the first, but one of 3
  // does.
  for (const Stage::Item& item : std::views::reverse(items)) {
    if (!item.clip.Contains(point)) continue;
    if (item.onCanvas) {
      if (item.node->blocksPointer && item.rect.Contains(item.toCanvas.Inverse() * point)) return item.node;
      continue;
    }
    for (const BoxCollider* collider : Live<BoxCollider>(*item.node)) {
      if ((!best || collider->priority > best->priority) && collider->box.Contains(item.toCanvas.Inverse() * point)) {
        best = collider;
      }
    }
  }
  return best ? &best->node() : nullptr;
}

Node* PointerRouter::Receiver(Node* hit) {
  while (hit && Live<PointerTarget>(*hit).empty()) hit = hit->parent();
  return hit;
}

void PointerRouter::Route(const Touch& touch) {
  Node* hit = HitTest(touch.position);
  overUI_ = hit && hit->OnCanvas() && !hit->letsDragsThrough;
  // When Life has changed since the press, the press is forgotten without an OnPointerUp. The drag
  // target stays.
  if (pressed_ && pressed_->Life() != pressedLife_) pressed_ = nullptr;
  if (touch.phase == Touch::Phase::Began) return Press(hit, touch);
  // Runs for the lifting touch too, so that Release judges the click by where the finger left.
  Hold(hit, touch);
  if (touch.phase == Touch::Phase::Ended) Release(touch);
}

void PointerRouter::Press(Node* hit, const Touch& touch) {
  pressed_ = Receiver(hit);
  pressedLife_ = pressed_ ? pressed_->Life() : 0;
  // Searched from the node that was hit, not from the receiver, so a drag target may lie below, on
  // or above the pressed node.
  dragTarget_ = DragTarget(hit);
  pressPosition_ = touch.position;
  dragging_ = false;
  inside_ = true;
  Tell(&PointerTarget::OnPointerDown, touch);
}

bool PointerRouter::IsOnPressed(Node* hit, const Touch& touch) const {
  if (!pressed_) return false;
  if (Receiver(hit) == pressed_.get()) return true;
  if (!pressed_->OnCanvas()) {
    // Something else may have walked in front of it since the press.
    const Camera* camera = Camera::Main();
    return camera && std::ranges::any_of(Live<BoxCollider>(*pressed_), [&](const BoxCollider* collider) {
             return collider->WorldBox().Contains(camera->ScreenToWorld(touch.position));
           });
  }
  const Vec2 point = Screen::ToCanvas(touch.position);
  const Rect rect = pressed_->WorldRect();
  // Inside the rectangle another receiver means that something covers the node, so only the rim is
  // forgiven: with a right edge at 100, a finger at 110 still counts and one at 113 does not.
  return !rect.Contains(point) && rect.Grown(kPressSlack).Contains(point);
}

void PointerRouter::Hold(Node* hit, const Touch& touch) {
  if (dragTarget_ && !dragging_ && Distance(touch.position, pressPosition_) > kDragThreshold) {
    dragging_ = true;
    // A drag target on another node takes the press over: the pressed node gets its OnPointerUp
    // now and can no longer be clicked.
    if (pressed_ != &dragTarget_->node()) {
      Tell(&PointerTarget::OnPointerUp, touch);
      pressed_ = nullptr;
    }
  }
  // Movement below the threshold is not made up for: after two moves of 10 pixels in one
  // direction, the first OnDrag reports only the second.
  if (dragging_ && dragTarget_ && dragTarget_->ActiveAndEnabled() && touch.delta != Vec2{}) dragTarget_->OnDrag(touch);
  // inside_ takes the new value while the old one is tested, so the exit is told once per slide
  // off. Sliding back on makes a click possible again.
  if (std::exchange(inside_, IsOnPressed(hit, touch)) && !inside_) Tell(&PointerTarget::OnPointerExit, touch);
}

void PointerRouter::Release(const Touch& touch) {
  Tell(&PointerTarget::OnPointerUp, touch);
  if (inside_ && !dragging_) Tell(&PointerTarget::OnPointerClick, touch);
  // Unlike OnDrag, this also reaches a target that was disabled during the drag, so it can finish
  // what it began.
  if (dragging_ && dragTarget_) dragTarget_->OnEndDrag(touch);
  pressed_ = nullptr;
  dragTarget_ = nullptr;
}

void PointerRouter::Scroll(Vec2 screenPoint, float notches) {
  if (PointerTarget* target = DragTarget(HitTest(screenPoint))) target->OnWheel(notches);
}

void PointerRouter::Tell(void (PointerTarget::*hook)(const Touch&), const Touch& touch) const {
  if (!pressed_) return;
  for (PointerTarget* target : Live<PointerTarget>(*pressed_)) (target->*hook)(touch);
}

}  // namespace engine
