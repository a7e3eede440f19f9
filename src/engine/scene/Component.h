#pragma once

#include <concepts>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace engine {

class Node;

// A piece of behaviour on a node, added with Node::Add. It is created (Awake), enabled, started before its first
// update, disabled and destroyed; the hooks below are empty, so an override need not call them.
class Component : public Tracked {
 public:
  // Not yet known in the constructor: build children in Awake.
  Node& node() const { return *node_; }
  // The node's position in the world, or on the canvas.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  // Shows or hides the whole node.
  void SetActive(bool active);

  // A disabled component gets no updates, draws nothing and takes no input; its routines go on.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  bool ActiveAndEnabled() const { return live_; }

  // Runs the routine's first step at once. It ends when the node is deactivated, and does not start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  // The same for a lambda, whose captures are kept for as long as it runs.
  template <std::invocable Lambda>
  RoutineHandle StartRoutine(Lambda lambda) {
    return StartRoutine([](Lambda kept) -> Routine { co_await kept(); }(std::move(lambda)));
  }
  void StopAllRoutines();

 protected:
  // Whether the new component may stay; see MonoSingleton.
  virtual bool OnAttach() { return true; }
  // At once when added, also to an inactive node.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that overrides none of these three is called once and then left out of the frame.
  virtual void FixedUpdate() { hooks_ &= ~kFixedUpdate; }
  virtual void Update() { hooks_ &= ~kUpdate; }
  virtual void LateUpdate() { hooks_ &= ~kLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Lifecycle;
  enum Hook { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  void RefreshLive();

  Node* node_ = nullptr;
  std::vector<RoutineHandle> routines_;
  int hooks_ = kFixedUpdate | kUpdate | kLateUpdate;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
};

// Calls the per-frame hooks of all components. For the engine's own use.
class Lifecycle {
 public:
  static void StartNew();
  static void FixedUpdate() { Call(Component::kFixedUpdate, &Component::FixedUpdate); }
  static void Update() { Call(Component::kUpdate, &Component::Update); }
  static void LateUpdate() { Call(Component::kLateUpdate, &Component::LateUpdate); }

 private:
  static void Call(Component::Hook hook, void (Component::*method)());
};

}  // namespace engine
