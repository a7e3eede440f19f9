#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// Hands View::As a pointer together with its name, so that a node is named after the field that holds it.
#define FIELD(pointer) pointer, #pointer

namespace engine {

class View;
using Views = std::vector<View>;

// A handle on a node for describing an interface in one expression. A new view waits backstage until another view
// takes it as a child.
//
//   View(node()).Column({Title(), Picture("cat").As(FIELD(icon)).Size(90, 90)}).Spacing(12);
class View {
 public:
  // A new, empty node.
  View();
  View(Node& node) : node_(&node) {}

  Node& node() const { return *node_; }

  // Children. A plain child lies at the node's origin or at its own anchor; the others are lined up.
  View With(const Views& children) const;
  View Row(const Views& children) const;
  View Column(const Views& children) const;
  View Grid(int columns, const Views& children) const;
  // On top of each other, as large as the largest.
  View Stack(const Views& children) const;
  // Makes it the last child of a node.
  View Into(Node& parent) const;

  // The rules of a row, column, grid or stack.
  View Spacing(float spacing) const;
  View Padding(Insets padding) const;
  View Aligned(Align across) const;
  View Justified(Align along) const;

  View Size(float width, float height) const;
  View Width(float width) const { return Size(width, node_->RequestedSize().y); }
  View Height(float height) const { return Size(node_->RequestedSize().x, height); }
  // Takes a share of the spare room in its row or column.
  View Grow(float share = 1) const;
  // Out of its parent's layout, with its own same point at an anchor of the parent: At(anchor::kTopRight, {-8, -8}).
  View At(Vec2 anchor, Vec2 offset = {}) const;
  // The same with its centre on the anchor.
  View CenteredAt(Vec2 anchor, Vec2 offset = {}) const { return At(anchor, offset).Pivot(anchor::kCenter); }
  // Out of its parent's layout, and as large as the parent.
  View Fill(Insets margin = {}) const;
  // Stretched between two anchors: Span(anchor::kBottomLeft, anchor::kBottomRight) is a bar along the bottom.
  View Span(Vec2 from, Vec2 to, Insets margin = {}) const;
  View Pivot(Vec2 pivot) const;
  View Offset(Vec2 offset) const;
  View Scaled(float scale) const;
  View Rotated(float degrees) const;

  // A picture behind the children.
  View Background(Sprite sprite, Color tint = {}) const;
  // The colour of its picture or text.
  View Tint(Color color) const;
  View Named(std::string name) const;
  View Hidden() const;
  // Takes the pointer, so that nothing behind it does.
  View Solid() const;
  View Clipped() const;

  template <class T, class... Args>
  View Add(Args&&... args) const {
    node_->Add<T>(std::forward<Args>(args)...);
    return *this;
  }

  // Stores the node, or its first component of the pointer's type, looking below it if need be.
  template <class T>
  View Bind(T*& pointer) const {
    if constexpr (std::is_same_v<T, Node>) {
      pointer = node_;
    } else {
      pointer = node_->GetAll<T>().at(0);
    }
    return *this;
  }
  // Binds and names: As(FIELD(buttonClose)).
  template <class T>
  View As(T*& pointer, std::string name) const {
    return Bind(pointer).Named(std::move(name));
  }

  // Makes it a button if it is none. The handler is a callable or a member function of the owner.
  template <class Owner, class Handler>
  View OnClick(Owner* owner, Handler handler) const {
    Button* button = node_->Get<Button>();
    (button ? *button : node_->Add<Button>()).onClick.Connect(owner, std::move(handler));
    return *this;
  }

 private:
  Layout::Rules& Rules() const;
  View LinedUp(Layout::Kind kind, Align align, const Views& children) const;

  Node* node_;
};

}  // namespace engine
