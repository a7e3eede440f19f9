#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

Node& Node::AddChild(std::string childName, Vec2 childPosition) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent_ = this;
  child.position = childPosition;
  child.activeInHierarchy_ = activeInHierarchy_;
  child.InvalidateLayout();
  return child;
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  // Elsewhere the others keep their places.
  if (parent_->layout_) parent_->InvalidateLayout();
  return self;
}

void Node::SetParent(Node& parent) {
  if (parent.IsUnder(*this)) throw std::logic_error(name + " cannot become its own descendant");
  parent.children_.push_back(Detach());
  parent_ = &parent;
  InvalidateLayout();
  RefreshActivity();
}

void Node::SetSiblingIndex(int index) {
  auto self = Detach();
  auto& siblings = parent_->children_;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsUnder(ancestor)); }

Node* Node::Find(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (!child->Alive()) continue;
    if (child->name == wanted) return child.get();
    if (Node* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + '/' + name : name; }

void Node::Destroy() {
  if (!Alive()) return;
  SetActive(false);
  EndSubtree();
  Scene::FreeLater(*this);
}

void Node::EndSubtree() {
  if (!Alive()) return;
  EndLifetime();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.awake_) component.OnDestroy();
    component.EndLifetime();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->EndSubtree();
}

void Node::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.node_ = this;
  if (!component.OnAttach()) return Destroy();
  component.Awake();
  component.awake_ = true;
  component.RefreshLive();
}

void Node::SetActive(bool active) {
  if (active == activeSelf_ || !Alive()) return;
  activeSelf_ = active;
  // A layout gives the room of a child to the others; elsewhere a child that leaves changes nothing.
  if (parent_ && parent_->layout_) {
    parent_->InvalidateLayout();
  } else if (active) {
    InvalidateLayout();
  }
  RefreshActivity();
}

void Node::RefreshActivity() {
  if (activeInHierarchy_ == (activeSelf_ && (!parent_ || parent_->activeInHierarchy_))) return;
  // The whole subtree changes before any hook runs, so that a hook finds its children in their new state.
  MarkActivity();
  NotifyActivity();
}

void Node::MarkActivity() {
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (!activeInHierarchy_) {
    for (const auto& component : components_) component->StopAllRoutines();
  }
  for (const auto& child : children_) {
    if (child->activeSelf_) child->MarkActivity();
  }
}

void Node::NotifyActivity() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
  // A copy: a hook may move nodes about.
  std::vector<Node*> children;
  for (const auto& child : children_) children.push_back(child.get());
  // A child switched off itself stays off whatever its parent does, and so does all under it: a window's hidden
  // pages and tabs are many.
  for (Node* child : children) {
    if (child->activeSelf_) child->NotifyActivity();
  }
}

Affine Node::LaidOutTransform() const {
  return parent_ ? parent_->LaidOutTransform() * LocalTransform() : LocalTransform();
}

Affine Node::WorldTransform() const {
  if (OnCanvas()) Scene::UpdateLayout();
  return LaidOutTransform();
}

void Node::SetWorldPosition(Vec2 world) {
  const Vec2 local = parent_->WorldTransform().Inverse() * world;
  position = local - base_;
}

}  // namespace engine
