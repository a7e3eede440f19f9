#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

enum class Align { Start, Center, End, Stretch };

// Lines up the active children of its node, from the left or from the top, and gives the node the size that they
// need. Children with an anchor are left alone.
class Layout final : public Component {
 public:
  enum class Kind { Row, Column, Grid, Stack };

  struct Rules {
    Kind kind = Kind::Column;
    float spacing = 0;
    Insets padding;
    // Across the line. Stretch centres the children that have a size of their own.
    Align align = Align::Stretch;
    // Along the line, when there is room to spare and no child grows.
    Align justify = Align::Center;
    // Of a grid. Its cells share the width, and a row is as high as its highest cell.
    int columns = 1;
  };

  explicit Layout(Rules rules) : rules_(rules) {}

  // For changing them.
  Rules& rules();

 private:
  friend class Node;
  using Nodes = std::vector<Node*>;

  void Awake() override;
  Vec2 Measure(float maxWidth) const;
  void Arrange(const Rect& rect) const;

  Nodes Members() const;
  // These return the size that the members need, and with an area also place them in it.
  Vec2 Flow(float width, const Rect* area) const;
  Vec2 FlowRow(const Nodes& members, float width, const Rect* area) const;
  Vec2 FlowColumn(const Nodes& members, float width, const Rect* area) const;
  Vec2 FlowGrid(const Nodes& members, float width, const Rect* area) const;
  Vec2 FlowStack(const Nodes& members, float width, const Rect* area) const;
  std::vector<float> RowWidths(const Nodes& members, float width) const;
  void PlaceIn(Node& member, const Rect& cell, Align horizontal, Align vertical) const;
  float Gaps(size_t count) const { return count > 1 ? rules_.spacing * static_cast<float>(count - 1) : 0; }

  Rules rules_;
};

}  // namespace engine
