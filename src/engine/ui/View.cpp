/*
 * Builds node trees by chained calls. A view is only a pointer to its node, so each chained call
 * changes that node at once and returns another handle on it, and children are built before the
 * parent that takes them in. Row, Column, Grid and Stack share LinedUp, which writes into the
 * node's Layout.
 */
#include "engine/ui/View.h"

#include "engine/scene/Scene.h"

namespace engine {

View::View() : node_(&Scene::Backstage().AddChild("")) {}

View View::With(const Views& children) const {
  for (const View& child : children) child.Into(*node_);
  return *this;
}

View View::Into(Node& parent) const {
  node_->SetParent(parent);
  return *this;
}

// Adds a Layout on first use, so Spacing or Padding may come before Row or Column as well as
// after.
Layout::Rules& View::Rules() const {
  Layout* layout = node_->Get<Layout>();
  return (layout ? *layout : node_->Add<Layout>(Layout::Rules())).rules();
}

View View::LinedUp(Layout::Kind kind, Align align, const Views& children) const {
  Rules().kind = kind;
  // Overwrites any earlier alignment, so Aligned has to follow Row or Column to take effect.
  return Aligned(align).With(children);
}

View View::Row(const Views& children) const { return LinedUp(Layout::Kind::Row, Align::Center, children); }
View View::Column(const Views& children) const { return LinedUp(Layout::Kind::Column, Align::Stretch, children); }
View View::Stack(const Views& children) const { return LinedUp(Layout::Kind::Stack, Align::Stretch, children); }

View View::Grid(int columns, const Views& children) const {
  Rules().columns = columns;
  return LinedUp(Layout::Kind::Grid, Align::Stretch, children);
}

View View::Spacing(float spacing) const {
  Rules().spacing = spacing;
  return *this;
}

View View::Padding(Insets padding) const {
  Rules().padding = padding;
  return *this;
}

View View::Aligned(Align across) const {
  Rules().align = across;
  return *this;
}

View View::Justified(Align along) const {
  Rules().justify = along;
  return *this;
}

View View::Size(float width, float height) const {
  node_->SetSize({width, height});
  return *this;
}

View View::Grow(float share) const {
  node_->SetGrow({share, share});
  return *this;
}

View View::At(Vec2 anchor, Vec2 offset) const {
  node_->SetAnchor(anchor);
  // The offset is written even when the caller leaves it out, so an earlier Offset does not
  // survive this.
  return Pivot(anchor).Offset(offset);
}

View View::Fill(Insets margin) const { return Span(anchor::kBottomLeft, anchor::kTopRight, margin); }

View View::Span(Vec2 from, Vec2 to, Insets margin) const {
  node_->SetAnchors(from, to, margin);
  // Anchors {0, 0} and {1, 0} give the pivot {0.5, 0}, the middle of the span.
  return Pivot((from + to) / 2);
}

View View::Pivot(Vec2 pivot) const {
  node_->SetPivot(pivot);
  return *this;
}

View View::Offset(Vec2 offset) const {
  node_->position = offset;
  return *this;
}

View View::Scaled(float scale) const {
  node_->SetScale(scale);
  return *this;
}

View View::Rotated(float degrees) const {
  node_->rotation = degrees;
  return *this;
}

View View::Background(Sprite sprite, Color tint) const {
  Image* image = node_->Get<Image>();
  (image ? *image : node_->Add<Image>()).SetSprite(sprite);
  // Tints even by default, so a separate Tint has to come after Background.
  return Tint(tint);
}

View View::Tint(Color color) const {
  // Without a renderer the colour is dropped, so the picture or text must be added first.
  if (auto* renderer = node_->Get<Renderer>()) renderer->color = color;
  return *this;
}

View View::Named(std::string name) const {
  node_->name = std::move(name);
  return *this;
}

View View::Hidden() const {
  node_->SetActive(false);
  return *this;
}

View View::Solid() const {
  node_->blocksPointer = true;
  return *this;
}

View View::Clipped() const {
  node_->clipsChildren = true;
  return *this;
}

}  // namespace engine
