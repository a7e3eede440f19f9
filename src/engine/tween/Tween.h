#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class Node;
class Renderer;
struct Animation;

enum class LoopType { Restart, Yoyo };

// The handle of an animation, or of a sequence of them. It plays from the next tween update, takes its start value
// then, and goes on when the handle is dropped or its node deactivated. It is dropped when its target is destroyed
// or returned to a pool. A routine may await it, and goes on when it has completed or was killed.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<Animation> animation) : animation_(std::move(animation)) {}

  // The default is OutQuad.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // A sequence always restarts.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetId(std::string id) const;
  Tween OnComplete(std::function<void()> callback) const;

  // For sequences. A tween is set up before it is added, and belongs to the sequence from then on.
  Tween Append(const Tween& tween) const;
  // Beside the tween appended last.
  Tween Join(const Tween& tween) const;
  Tween Insert(float atSeconds, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  bool IsActive() const;
  // Stops it where it is, without its completion callback.
  void Kill() const;

  Wait operator co_await() const;

 private:
  std::shared_ptr<Animation> animation_;
};

namespace tween {

// Calls `apply` with the eased progress, from 0 to 1. All other tweens are made of this one.
Tween Progress(const Tracked& target, float seconds, std::function<void(float)> apply,
               std::function<void()> onBegin = {});

// Animates whatever `get` reads and `set` writes.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T to, float seconds) {
  const auto from = std::make_shared<T>();
  return Progress(target, seconds, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); }, [=] { *from = get(); });
}

// Animates a member of the target.
template <class T>
Tween Field(const Tracked& target, T& field, T to, float seconds) {
  return To(target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// The target of these is the node.
Tween Move(Node& node, Vec2 worldPosition, float seconds);
Tween MoveLocal(Node& node, Vec2 position, float seconds);
Tween MoveLocalX(Node& node, float x, float seconds);
Tween MoveLocalY(Node& node, float y, float seconds);
// Hops to a world position, in arcs of that height. Linear by default.
Tween Jump(Node& node, Vec2 worldPosition, float height, int jumps, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween Rotate(Node& node, float degrees, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);
// The opacity of the node with all below it.
Tween Fade(Node& node, float alpha, float seconds);
// Kills the node's tweens and grows it from nothing, with an overshoot.
Tween PopIn(Node& node, float seconds = 0.15f, float scale = 1);

// The target of these is the sprite, image or text.
Tween Fade(Renderer& renderer, float alpha, float seconds);
Tween Tint(Renderer& renderer, Color color, float seconds);

// Calls back after a while. Unlike a routine, it outlasts the owner's deactivation.
Tween After(const Tracked& owner, float seconds, std::function<void()> callback);
// An empty sequence, whose target is the owner.
Tween Sequence(const Tracked& owner);

// These kill tweens and sequences as a whole, not the tweens inside a sequence.
void Kill(const Tracked& target);
void Kill(std::string_view id);
// Everything whose target is the node, one of its components or something below it.
void KillAllUnder(const Node& node);

// The frame loop's call.
void Advance(double seconds);

}  // namespace tween
}  // namespace engine
