/*
 * Turns the state of components into hook calls. RefreshLive calls OnEnable or OnDisable when a
 * component's state changes, and lists one that has not started; StartNew then starts it and moves
 * it to the list that Call goes through. Both lists hold weak references, so destroyed components
 * are skipped.
 */
#include "engine/scene/Component.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::vector<Weak<Component>> starting;
std::vector<Weak<Component>> updating;

}  // namespace

Vec2 Component::Position() const { return node_->WorldPosition(); }
void Component::SetPosition(Vec2 position) { node_->SetWorldPosition(position); }
void Component::SetActive(bool active) { node_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_->renderer_ == this) node_->drawn_ = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  const bool live = awake_ && enabled_ && node_->ActiveInHierarchy();
  if (live == live_) return;
  // Set before the hooks run, so that a hook which leads back here compares with the new state.
  live_ = live;
  if (!live) return OnDisable();
  if (!started_) starting.emplace_back(this);
  OnEnable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node_->ActiveInHierarchy()) return {};
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.Running(); });
  // Listed before its first step, which may already deactivate the node.
  const RoutineHandle handle = routines_.emplace_back(Scheduler::Adopt(std::move(routine)));
  Scheduler::RunFirstStep(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (RoutineHandle& handle : routines_) handle.Stop();
  routines_.clear();
}

void Lifecycle::StartNew() {
  // By index: a start hook may add components.
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].get();
    // A component disabled and enabled again before its start is listed twice, and started_ stops
    // the second. One that is disabled now is listed again when next enabled.
    if (!component || !component->live_ || component->started_) continue;
    component->started_ = true;
    updating.emplace_back(component);
    component->Start();
  }
  starting.clear();
  std::erase_if(updating, [](const Weak<Component>& component) { return !component || component->hooks_ == 0; });
}

void Lifecycle::Call(Component::Hook hook, void (Component::*method)()) {
  // Components added by a hook wait in `starting`, so adding them does not grow this list under
  // the loop.
  for (const Weak<Component>& weak : updating) {
    Component* component = weak.get();
    if (component && component->live_ && (component->hooks_ & hook)) (component->*method)();
  }
}

}  // namespace engine
