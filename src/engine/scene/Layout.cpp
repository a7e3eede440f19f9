/*
 * Measures and places a node's children as a row, column, grid or stack. Measure and Arrange share
 * Flow: without an area it only adds up the size needed, and with one it also places each member.
 * Members are the active children that are not anchored. Since y runs upwards, columns and grids
 * start at the area's max.y and go down.
 */
#include "engine/scene/Layout.h"

#include <numeric>

namespace engine {
namespace {

float Fraction(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

// Spares measuring, which for text is costly, where the node has a height of its own.
float HeightAt(const Node& node, float width) {
  return node.RequestedSize().y > 0 ? node.RequestedSize().y : node.Measure(width).y;
}

float WidthAt(const Node& node, float width) {
  return node.RequestedSize().x > 0 ? node.RequestedSize().x : node.Measure(width).x;
}

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }

}  // namespace

void Layout::Awake() {
  node().layout_ = this;
  node().InvalidateLayout();
}

// Invalidates when the reference is handed out, so call it for each change: writing through a
// reference kept from earlier does not invalidate again.
Layout::Rules& Layout::rules() {
  node().InvalidateLayout();
  return rules_;
}

Layout::Nodes Layout::Members() const {
  Nodes members;
  for (const auto& child : node().children()) {
    if (child->ActiveSelf() && !child->anchored_) members.push_back(child.get());
  }
  return members;
}

Vec2 Layout::Measure(float maxWidth) const {
  return Flow(maxWidth - rules_.padding.Total().x, nullptr) + rules_.padding.Total();
}

void Layout::Arrange(const Rect& rect) const {
  const Rect area = rules_.padding.Shrink(rect);
  Flow(area.Size().x, &area);
}

Vec2 Layout::Flow(float width, const Rect* area) const {
  const Nodes members = Members();
  switch (rules_.kind) {
    case Kind::Row: return FlowRow(members, width, area);
    case Kind::Column: return FlowColumn(members, width, area);
    case Kind::Grid: return FlowGrid(members, width, area);
    case Kind::Stack: return FlowStack(members, width, area);
  }
  return {};
}

void Layout::PlaceIn(Node& member, const Rect& cell, Align horizontal, Align vertical) const {
  const Vec2 room = cell.Size();
  const Vec2 own = member.RequestedSize();
  Vec2 size;
  size.x = horizontal == Align::Stretch && own.x <= 0 ? room.x : WidthAt(member, room.x);
  size.y = vertical == Align::Stretch && own.y <= 0 ? room.y : HeightAt(member, room.x);
  // Where 60 is left over, Start puts it all after the member, End all before it, and the rest 30
  // on each side. The vertical fraction is turned round because Start means the top. A stretched
  // member with a size of its own is thus centred.
  const Vec2 corner = cell.min + (room - size) * Vec2{Fraction(horizontal), 1 - Fraction(vertical)};
  member.Place({corner, corner + size});
}

// Members that grow share what the others leave. When the row is too narrow, those without a width of their own
// give way in proportion.
std::vector<float> Layout::RowWidths(const Nodes& members, float width) const {
  const auto grows = [&](const Node& member) {
    // An unbounded width leaves nothing definite to share, so growing members are then measured
    // like the others.
    return width != Node::kUnbounded && member.grow_.x > 0 && member.RequestedSize().x <= 0;
  };
  std::vector<float> widths;
  float shares = 0;
  float flexible = 0;
  for (const Node* member : members) {
    widths.push_back(grows(*member) ? 0 : WidthAt(*member, width));
    if (grows(*member)) shares += member->grow_.x;
    if (member->RequestedSize().x <= 0) flexible += widths.back();
  }
  const float spare = width - Sum(widths) - Gaps(members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    if (grows(*members[i])) {
      // With 90 to spare, members that grow by 1 and 2 get 30 and 60. The shares cannot be zero
      // here, as this member has added to them.
      widths[i] = std::max(spare, 0.f) * members[i]->grow_.x / shares;
    } else if (spare < 0 && flexible > 0 && members[i]->RequestedSize().x <= 0) {
      // If flexible members of 120 and 80 are 50 too wide together, the factor is 1 - 50 / 200 =
      // 0.75, which leaves 90 and 60. Fixed widths stay, so the row can still overflow.
      widths[i] *= std::max(1 + spare / flexible, 0.f);
    }
  }
  return widths;
}

Vec2 Layout::FlowRow(const Nodes& members, float width, const Rect* area) const {
  const std::vector<float> widths = RowWidths(members, width);
  Vec2 needed{Sum(widths) + Gaps(members.size()), 0};
  float x = area ? area->min.x + (width - needed.x) * Fraction(rules_.justify) : 0;
  for (size_t i = 0; i < members.size(); ++i) {
    // Measured at the final width, since a member that was narrowed may need more height.
    needed.y = std::max(needed.y, HeightAt(*members[i], widths[i]));
    if (area) PlaceIn(*members[i], {{x, area->min.y}, {x + widths[i], area->max.y}}, Align::Stretch, rules_.align);
    x += widths[i] + rules_.spacing;
  }
  return needed;
}

Vec2 Layout::FlowColumn(const Nodes& members, float width, const Rect* area) const {
  // Members grow only when placed. In measuring they count with their own height, so that the
  // column asks for enough room to show them.
  const auto grows = [&](const Node& member) { return area && member.grow_.y > 0 && member.RequestedSize().y <= 0; };
  std::vector<float> heights;
  float shares = 0;
  Vec2 needed;
  for (const Node* member : members) {
    heights.push_back(grows(*member) ? 0 : HeightAt(*member, width));
    if (grows(*member)) shares += member->grow_.y;
    // The width is left at 0 when placing, as Arrange ignores the result and measuring can be
    // costly.
    if (!area) needed.x = std::max(needed.x, WidthAt(*member, width));
  }
  needed.y = Sum(heights) + Gaps(members.size());
  if (!area) return needed;

  const float spare = area->Size().y - needed.y;
  // Growing members use up the spare height, so the column then starts at the top. Otherwise, with
  // 40 to spare, a centred column starts 20 below it.
  float y = area->max.y - (shares > 0 ? 0 : spare * Fraction(rules_.justify));
  for (size_t i = 0; i < members.size(); ++i) {
    const float height = grows(*members[i]) ? std::max(spare, 0.f) * members[i]->grow_.y / shares : heights[i];
    PlaceIn(*members[i], {{area->min.x, y - height}, {area->max.x, y}}, rules_.align, Align::Stretch);
    y -= height + rules_.spacing;
  }
  return needed;
}

Vec2 Layout::FlowGrid(const Nodes& members, float width, const Rect* area) const {
  // At least one, or the division below would fail and the loop over the rows would never advance.
  const size_t columns = std::max(rules_.columns, 1);
  float cellWidth = (width - Gaps(columns)) / static_cast<float>(columns);
  if (width == Node::kUnbounded) {
    // Without a width to divide, the widest member sets the width of every cell.
    cellWidth = 0;
    for (const Node* member : members) cellWidth = std::max(cellWidth, WidthAt(*member, width));
  }
  float top = 0;
  for (size_t first = 0; first < members.size(); first += columns) {
    const size_t end = std::min(first + columns, members.size());
    float height = 0;
    // The tallest member sets the height of its row, so this pass must end before any of them is
    // placed.
    for (size_t i = first; i < end; ++i) height = std::max(height, HeightAt(*members[i], cellWidth));
    for (size_t i = first; area && i < end; ++i) {
      const Vec2 corner{area->min.x + static_cast<float>(i - first) * (cellWidth + rules_.spacing),
                        area->max.y - top - height};
      PlaceIn(*members[i], {corner, corner + Vec2{cellWidth, height}}, Align::Stretch, Align::Stretch);
    }
    // The last row adds no spacing. Five members in three columns make rows of three and two, with
    // one space between.
    top += height + (end < members.size() ? rules_.spacing : 0);
  }
  return {cellWidth * static_cast<float>(columns) + Gaps(columns), top};
}

Vec2 Layout::FlowStack(const Nodes& members, float width, const Rect* area) const {
  Vec2 needed;
  for (Node* member : members) {
    if (area) {
      // Each member gets the whole area, so they overlap, and later ones do not depend on earlier
      // ones.
      PlaceIn(*member, *area, rules_.align, rules_.align);
    } else {
      needed = {std::max(needed.x, WidthAt(*member, width)), std::max(needed.y, HeightAt(*member, width))};
    }
  }
  return needed;
}

}  // namespace engine
