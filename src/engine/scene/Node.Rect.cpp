#include "engine/scene/Node.h"

#include <utility>
#include "engine/render/Renderer.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"

namespace engine {

void Node::SetSize(Vec2 size) {
  if (std::exchange(size_, size) != size) InvalidateLayout();
}

void Node::SetAnchors(Vec2 min, Vec2 max, Insets margin) {
  anchors_ = {min, max};
  margin_ = margin;
  anchored_ = true;
  InvalidateLayout();
}

void Node::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  InvalidateLayout();
}

void Node::SetGrow(Vec2 grow) {
  grow_ = grow;
  InvalidateLayout();
}

namespace {

// What lies in an inactive node is caught up with when that is activated.
Node* Up(const Node& node) { return node.ActiveSelf() ? node.parent() : nullptr; }

}  // namespace

// Only a layout places its children by their sizes. Anywhere else a child is placed by itself, so a change stops
// there, and the nodes above it only learn that something below them is to be laid out.
void Node::InvalidateLayout() { Invalidate(false); }

void Node::InvalidateContent() { Invalidate(true); }

void Node::Invalidate(bool keptInFixedSize) {
  Node* node = this;
  for (;;) {
    node->layoutDirty_ = true;
    node->measured_.clear();
    const bool fixed = keptInFixedSize && node->size_.x > 0 && node->size_.y > 0;
    Node* parent = Up(*node);
    if (!parent || fixed || !parent->layout_) break;
    node = parent;
  }
  for (Node* above = Up(*node); above; above = Up(*above)) above->descendantDirty_ = true;
}

Rect Node::LocalRect() const {
  if (!activeInHierarchy_) {
    const Vec2 size = Measure(kUnbounded);
    return {-(size * pivot_), size - size * pivot_};
  }
  Scene::UpdateLayout();
  return LaidOutRect();
}

Vec2 Node::Measure(float maxWidth) const {
  if (size_.x > 0 && size_.y > 0) return size_;
  if (!layout_ && !renderer_) return size_;
  for (const auto& [width, size] : measured_) {
    if (width == maxWidth) return size;
  }
  const float width = size_.x > 0 ? size_.x : maxWidth;
  const Vec2 content = layout_ ? layout_->Measure(width) : renderer_->Measure(width);
  const Vec2 size{size_.x > 0 ? size_.x : content.x, size_.y > 0 ? size_.y : content.y};
  // A node may be asked at ever new widths, as when its parent is resized by a tween.
  constexpr size_t kRememberedWidths = 4;
  if (measured_.size() == kRememberedWidths) measured_.erase(measured_.begin());
  measured_.emplace_back(maxWidth, size);
  return size;
}

void Node::Place(const Rect& inParent) {
  base_ = inParent.At(pivot_);
  // Sizes come out of subtractions; a difference in the last digit must not lay everything out again.
  constexpr float kSameSize = 1e-3f;
  const bool resized = Distance(extent_, inParent.Size()) > kSameSize;
  if (resized) extent_ = inParent.Size();
  if (resized || layoutDirty_) {
    LayOutChildren();
  } else if (descendantDirty_) {
    LayOutChanged();
  }
}

void Node::LayOutAhead() {
  if (parent_) PlaceByAnchors(parent_->LaidOutRect());
}

void Node::PlaceByAnchors(const Rect& parentRect) {
  const Rect span = margin_.Shrink({parentRect.At(anchors_.min), parentRect.At(anchors_.max)});
  const bool stretchX = anchors_.min.x != anchors_.max.x;
  const bool stretchY = anchors_.min.y != anchors_.max.y;
  Vec2 size = span.Size();
  if (!stretchX) size.x = size_.x > 0 ? size_.x : Measure(kUnbounded).x;
  if (!stretchY) size.y = size_.y > 0 ? size_.y : Measure(stretchX ? size.x : kUnbounded).y;
  // A node without anchors, as all are in the world, is placed from its parent's origin.
  const Vec2 pivotPoint = anchored_ ? span.At(pivot_) : Vec2{};
  Place({pivotPoint - size * pivot_, pivotPoint - size * pivot_ + size});
  base_ = pivotPoint;
}

void Node::LayOutChildren() {
  layoutDirty_ = false;
  descendantDirty_ = false;
  const Rect rect = LaidOutRect();
  if (layout_) layout_->Arrange(rect);
  for (const auto& child : children_) {
    if (child->activeSelf_ && (!layout_ || child->anchored_)) child->PlaceByAnchors(rect);
  }
}

// The children stay where they are, but for those that are placed by themselves and have changed.
void Node::LayOutChanged() {
  descendantDirty_ = false;
  const Rect rect = LaidOutRect();
  for (const auto& child : children_) {
    if (!child->activeSelf_) continue;
    if (child->layoutDirty_ && (!layout_ || child->anchored_)) {
      child->PlaceByAnchors(rect);
    } else if (child->layoutDirty_) {
      child->LayOutChildren();
    } else if (child->descendantDirty_) {
      child->LayOutChanged();
    }
  }
}

}  // namespace engine
