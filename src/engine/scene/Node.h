#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Component.h"

namespace engine {

class Layout;
class Renderer;

// The layers of the world, back to front. Every canvas lies over all of them.
enum class Layer { Background, Default, FX, UI };

// Where a node is drawn: by layer, then by order, then (in the world) the lower on the screen the nearer.
// On a canvas only the order counts.
struct Sorting {
  Layer layer = Layer::Default;
  int order = 0;
  // In the world it is sorted as if it stood this much higher, such as a seat behind whoever sits on it.
  float setBack = 0;
};

// Places in a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// An object of the scene tree: a place, a rectangle if it is part of the interface, its components and its children,
// which it owns. Plain pointers to nodes are fine for parts that live as long as their holder; whatever may be
// destroyed meanwhile is held by Weak.
// Each frame walks over every node, so what the walk reads comes first and fits two lines of the processor's cache.
class alignas(kCacheLine) Node final : public Tracked {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  explicit Node(std::string name) : name(std::move(name)) {}

  // What the walk reads of a node.
  static constexpr size_t kWalkedLines = 2;

  // Relative to the parent; in the interface, relative to the anchor or to the place that a layout gave it.
  Vec2 position;
  Vec2 scale{1, 1};
  // Degrees, counter-clockwise.
  float rotation = 0;
  // Multiplies the opacity of the node and of everything below it.
  float alpha = 1;
  // An invisible node and its children are neither drawn nor tapped, but stay active and keep their room.
  bool visible = true;
  // When set, the node is drawn together with its children, in tree order, at that place; a child with a sorting of
  // its own leaves the group. A world node outside any group is drawn at Layer::Default, order 0.
  std::optional<Sorting> sorting;
  // Interface: the rectangle takes the pointer, so nothing behind it does.
  bool blocksPointer = false;
  // With blocksPointer: nothing behind takes a tap, but the finger does not count as over the interface, so that the
  // world may still be dragged from here.
  bool letsDragsThrough = false;
  bool clipsChildren = false;

 private:
  bool activeSelf_ = true;
  bool isCanvas_ = false;
  // Whether it has a renderer, and that is enabled: kept here, so that the walk need not look at the renderer.
  bool drawn_ = false;
  Renderer* renderer_ = nullptr;
  // What the last layout worked out.
  Vec2 base_;
  Vec2 extent_;
  Vec2 pivot_ = anchor::kCenter;
  std::vector<std::unique_ptr<Node>> children_;

 public:
  std::string name;

  // The tree.
  Node& AddChild(std::string name, Vec2 position = {});
  // A new child that carries a new component.
  template <class T, class... Args>
  T& AddChild(std::string name, Args&&... args) {
    return AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
  }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // Becomes the parent's last child and keeps its local position.
  void SetParent(Node& parent);
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetParent(*parent_); }
  // Whether it is that node or lies below it.
  bool IsUnder(const Node& ancestor) const;
  // The first node below this one with that name.
  Node* Find(std::string_view name) const;
  // The names from the scene's root down, joined by '/'.
  std::string Path() const;
  // Deactivates the node and ends its lifetime at once; the memory is freed at the end of the frame.
  void Destroy();

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // Of this node and all below it, inactive ones included, in tree order.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    if (T* own = Get<T>()) all.push_back(own);
    for (const auto& child : children_) {
      for (T* found : child->GetAll<T>()) all.push_back(found);
    }
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Activity.
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Counts the node's returns to its pool.
  int Life() const { return life_; }

  // Space. For a node of the interface the "world" is the canvas: 720 units wide, its origin in the middle.
  void SetScale(float uniform) { scale = {uniform, uniform}; }
  Affine LocalTransform() const { return Affine::From(base_ + position, rotation, scale); }
  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 world);
  bool OnCanvas() const { return isCanvas_ || (parent_ && parent_->OnCanvas()); }

  // The rectangle. A side of size 0 takes its length from the content, or from the layout around it.
  void SetSize(Vec2 size);
  Vec2 RequestedSize() const { return size_; }
  // Pins the node to a point of its parent's rectangle, whatever layout the parent has.
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  // Stretches it between two such points, less a margin.
  void SetAnchors(Vec2 min, Vec2 max, Insets margin = {});
  Rect Anchors() const { return anchors_; }
  // Whether it stands outside its parent's layout, pinned by its anchors.
  bool Anchored() const { return anchored_; }
  // The point of its own rectangle that the position names, and that it scales and turns about.
  void SetPivot(Vec2 pivot);
  // Its share of the spare width of a row, and of the spare height of a column.
  void SetGrow(Vec2 grow);
  // The rectangle as laid out, around the pivot.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  // The size that the node asks for when it may be that wide.
  Vec2 Measure(float maxWidth) const;
  // Something that decides where the node or its children go has changed.
  void InvalidateLayout();
  // What the node shows has changed. A node of a fixed size keeps that to itself: its neighbours stay where they are.
  void InvalidateContent();
  // Lays an inactive node out where it would stand in its parent, so that when it is shown its labels are measured and
  // its parts in place already.
  void LayOutAhead();

 private:
  friend class Canvas;
  friend class Component;
  friend class Layout;
  friend class ObjectPool;
  friend class Renderer;
  friend class Scene;
  friend class Stage;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void MarkActivity();
  void NotifyActivity();
  void EndSubtree();

  Rect LaidOutRect() const { return {-(extent_ * pivot_), extent_ - extent_ * pivot_}; }
  Affine LaidOutTransform() const;
  void Place(const Rect& inParent);
  void PlaceByAnchors(const Rect& parentRect);
  void LayOutChildren();
  void LayOutChanged();
  void Invalidate(bool keptInFixedSize);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  Layout* layout_ = nullptr;
  int life_ = 0;
  bool activeInHierarchy_ = true;
  bool survivesUnload_ = false;

  Vec2 size_;
  Rect anchors_{anchor::kCenter, anchor::kCenter};
  Insets margin_;
  Vec2 grow_;
  bool anchored_ = false;
  bool layoutDirty_ = true;
  // Something below must be laid out, though this node's children stay where they are.
  bool descendantDirty_ = false;
  mutable std::vector<std::pair<float, Vec2>> measured_;
};

// Visits a node and each one below it that is shown: active, visible and not wholly faded, as its parents are.
template <class Visit>
void ForEachShown(Node& node, const Visit& visit) {
  if (!node.ActiveSelf() || !node.visible || node.alpha <= 0) return;
  visit(node);
  for (const auto& child : node.children()) ForEachShown(*child, visit);
}

}  // namespace engine
