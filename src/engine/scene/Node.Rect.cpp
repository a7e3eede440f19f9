#include "engine/scene/Node.h"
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

void Node::InvalidateLayout() {
  // What lies in an inactive node is caught up with when that is activated.
  for (Node* node = this; node; node = node->activeSelf_ ? node->parent_ : nullptr) {
    node->layoutDirty_ = true;
    node->measured_.clear();
  }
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
  measured_.emplace_back(maxWidth, size);
  return size;
}

void Node::Place(const Rect& inParent) {
  base_ = inParent.At(pivot_);
  // Sizes come out of subtractions; a difference in the last digit must not lay everything out again.
  constexpr float kSameSize = 1e-3f;
  const bool resized = Distance(extent_, inParent.Size()) > kSameSize;
  if (resized) extent_ = inParent.Size();
  if (resized || layoutDirty_) LayOutChildren();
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
  const Rect rect = LaidOutRect();
  if (layout_) layout_->Arrange(rect);
  for (const auto& child : children_) {
    if (child->activeSelf_ && (!layout_ || child->anchored_)) child->PlaceByAnchors(rect);
  }
}

}  // namespace engine
