/*
 * Takes the stage's draw list once, on construction, and answers from it which nodes are visible,
 * where they are and where a press would reach them. Names are resolved by walking the node tree;
 * areas come from the collected items, clipped to what can be seen; presses are tested against the
 * same items. Find leads to TapPoint, and when that yields nothing WhyNotTappable repeats the
 * tests to word the reason. NameOf writes paths in the form that the matching here reads.
 */
#include "drive/Sight.h"

#include "core/Prelude.h"
#include "engine/input/PointerRouter.h"

namespace {

// The node's place among its active namesakes, and their number.
std::pair<int, int> PlaceAmongNamesakes(const Node& node) {
  // Counts from 0 and passes over inactive siblings: of three cells with the second inactive, the
  // third has place 1 and the count is 2. The node must have a parent, so this is not for the
  // root.
  int place = 0;
  int count = 0;
  for (const auto& sibling : node.parent()->children()) {
    if (sibling.get() == &node) place = count;
    if (sibling->ActiveSelf() && sibling->name == node.name) ++count;
  }
  return {place, count};
}

// A step without an index fits any namesake, while "cell[2]" fits one place. For a node "cell" the
// step "cells" passes the prefix test but leaves "s", which is refused. Siblings are counted only
// when a bracket follows.
bool MatchesStep(const Node& node, std::string_view step) {
  if (node.name.empty() || !step.starts_with(node.name)) return false;
  step.remove_prefix(node.name.size());
  return step.empty() || (step.starts_with('[') && step == fmt::format("[{}]", PlaceAmongNamesakes(node).first));
}

// The last step must fit the node itself; the others are matched upwards, and ancestors that fit
// no step are skipped. For A/B/C the name "A/C" fits C, passes over B, then fits A and leaves 0
// steps. `steps` must not be empty.
bool Matches(const Node& node, std::span<const std::string_view> steps) {
  if (!MatchesStep(node, steps.back())) return false;
  size_t left = steps.size() - 1;
  for (const Node* above = node.parent(); above && left > 0; above = above->parent()) {
    if (MatchesStep(*above, steps[left - 1])) --left;
  }
  return left == 0;
}

void Gather(Node& node, std::span<const std::string_view> steps, bool activeOnly, std::vector<Node*>& found) {
  // An inactive node cuts off everything below it as well. Parents are added before their
  // children, which gives tree order.
  if (activeOnly && !node.ActiveSelf()) return;
  if (Matches(node, steps)) found.push_back(&node);
  for (const auto& child : node.children()) Gather(*child, steps, activeOnly, found);
}

std::vector<Node*> Named(std::string_view name, bool activeOnly) {
  std::vector<Node*> found;
  if (!name.empty()) Gather(Scene::Root(), Split(name, '/'), activeOnly, found);
  return found;
}

// Climbs to the nearest node, starting with this one, that is inactive, invisible or fully
// transparent. Null means that nothing on the way to the root hides it.
const Node* HiddenBy(const Node* node) {
  while (node && node->ActiveSelf() && node->visible && node->alpha > 0) node = node->parent();
  return node;
}

// Fractions of a rectangle, from its middle outwards.
const std::vector<Vec2>& SamplePoints() {
  static const auto points = [] {
    constexpr int kAcross = 11;
    std::vector<Vec2> all;
    for (int i = 0; i < kAcross * kAcross; ++i) {
      const int row = i / kAcross, column = i % kAcross;
      all.push_back(Vec2{column + 0.5f, row + 0.5f} / kAcross);
    }
    // Sorted so that the first point that works is also the nearest to the middle. Of the 121 cell
    // centres, row 5 and column 5 come first: 5.5 / 11 = 0.5 both ways.
    std::ranges::sort(all, {}, [](Vec2 point) { return Distance(point, anchor::kCenter); });
    return all;
  }();
  return points;
}

// A press on a label goes to the button around it, and a press on a plain group to whatever is in it.
bool Reaches(Node* hit, Node& node) {
  if (!hit) return false;
  const Node* receiver = PointerRouter::Receiver(&node);
  // The node does not take presses itself, so a hit on it or on anything below it counts.
  // Otherwise the hit must end at the same receiver, and two missing receivers do not count as the
  // same.
  if (receiver != &node && (hit == &node || hit->IsUnder(node))) return true;
  return receiver && receiver == PointerRouter::Receiver(hit);
}

bool Reacts(Node& node) { return PointerRouter::Receiver(&node) == &node || node.Get<BoxCollider>(); }

// An empty rectangle adds nothing, so a union can start from an empty one without being stretched
// towards it.
Rect Joined(const Rect& a, const Rect& b) { return a.Empty() ? b : b.Empty() ? a : a.Union(b); }

// In the node's own space.
Rect OwnBox(const Stage::Item& item) {
  // Chooses the box in order: the item's rectangle on a canvas, then the enabled colliders joined,
  // then the sprite's bounds, and last the item's rectangle again.
  if (item.onCanvas) return item.rect;
  Rect box;
  for (const auto& component : item.node->components()) {
    const auto* collider = dynamic_cast<const BoxCollider*>(component.get());
    if (collider && collider->Enabled()) box = Joined(box, collider->box);
  }
  const auto* picture = item.node->Get<SpriteRenderer>();
  return !box.Empty() ? box : picture ? picture->Bounds() : item.rect;
}

Rect InPicture(const Rect& area) {
  const auto convert = [](Vec2 point) { return Screen::ToWindow(Screen::FromCanvas(point)); };
  return {convert(area.At(anchor::kTopLeft)), convert(area.At(anchor::kBottomRight))};
}

}  // namespace

Sight::Sight() : items_(Stage::Collect()) {
  // The map points into items_, so that vector must not grow or be reordered afterwards. If a node
  // had several items, the first would be kept.
  for (const Stage::Item& item : items_) itemOf_.emplace(item.node, &item);
}

const Stage::Item* Sight::ItemOf(const Node& node) const {
  const auto entry = itemOf_.find(&node);
  return entry == itemOf_.end() ? nullptr : entry->second;
}

// A canvas node, or one with a collider, is measured by its own box if that is not empty. Any
// other node also takes in the areas of its children, so a plain group covers what is in it.
// Clipping makes the area empty for what is scrolled away.
Rect Sight::Area(const Node& node) const {
  const Stage::Item* item = ItemOf(node);
  const Rect own = item ? OwnBox(*item) : Rect();
  if (!own.Empty() && (item->onCanvas || node.Get<BoxCollider>())) {
    return item->toCanvas.Bounds(own).Intersection(item->clip);
  }
  Rect area = own.Empty() ? Rect() : item->toCanvas.Bounds(own).Intersection(item->clip);
  for (const auto& child : node.children()) area = Joined(area, Area(*child));
  return area;
}

bool Sight::IsShown(const Node& node) const {
  if (HiddenBy(&node)) return false;
  if (!Area(node).Empty()) return true;
  const Stage::Item* item = ItemOf(node);
  // A childless node with no size has no area to test, so its origin decides.
  if (item && OwnBox(*item).Empty() && node.children().empty()) return item->clip.Contains(item->toCanvas.origin);
  // The search starts at the parent, so a scroll view is not taken as its own list. Each further
  // call therefore moves up the tree and the recursion ends.
  const auto* list = node.parent() ? node.parent()->GetInParents<ScrollView>() : nullptr;
  return list && IsShown(list->node());
}

std::vector<Node*> Sight::Find(std::string_view name) const {
  std::vector<Node*> found = Named(name, true);
  std::erase_if(found, [this](const Node* node) { return !IsShown(*node); });
  return found;
}

// Tries up to 121 points and returns the first at which the hit test reaches the node. Gives
// nothing if the area is empty or every sample is covered; a visible gap narrower than the grid
// can be missed.
std::optional<Vec2> Sight::TapPoint(Node& node) const {
  const Rect area = Area(node);
  if (area.Empty()) return std::nullopt;
  for (const Vec2 fraction : SamplePoints()) {
    const Vec2 point = Screen::FromCanvas(area.At(fraction));
    if (Reaches(PointerRouter::HitTest(point, items_), node)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> Sight::MiddleTapPoint(Node& node) const {
  const Rect area = Area(node);
  const Vec2 point = Screen::FromCanvas(area.Center());
  return !area.Empty() && Reaches(PointerRouter::HitTest(point, items_), node) ? std::optional(point) : std::nullopt;
}

std::vector<Node*> Sight::Reactive() const {
  std::vector<Node*> found;
  for (const Stage::Item& item : items_) {
    if (Reacts(*item.node)) found.push_back(item.node);
  }
  return found;
}

std::string Sight::WhyNotTappable(std::string_view name) const {
  // A shown node comes first, since its trouble is being scrolled away, covered or deaf to the
  // pointer. These cases need the area and hit test, while those below concern nodes that are not
  // shown.
  if (const auto shown = Find(name); !shown.empty()) {
    const Node& node = *shown.front();
    if (Area(node).Empty()) return NameOf(node) + " is scrolled out of sight";
    const Node* hit = PointerRouter::HitTest(Screen::FromCanvas(Area(node).Center()), items_);
    return NameOf(node) + (hit ? " is covered by " + NameOf(*hit) : " does not take the pointer");
  }
  // Prefers active nodes and turns to inactive ones only if there are none, so "no node is named"
  // means that the whole tree was searched.
  auto all = Named(name, true);
  if (all.empty()) all = Named(name, false);
  if (all.empty()) return fmt::format("no node is named {}", name);
  // Three outcomes: the node hides itself, an ancestor hides it, or null, which leaves being off
  // the screen.
  const Node* hidden = HiddenBy(all.front());
  if (hidden == all.front()) return NameOf(*hidden) + " is hidden";
  return NameOf(*all.front()) + (hidden ? " is hidden with " + NameOf(*hidden) : " is off the screen");
}

std::string Sight::TextOf(Node& node) const {
  // Its own text is returned as it is, even when empty or not shown; the tests for that apply to
  // labels further down.
  if (const Text* own = node.Get<Text>()) return own->text();
  std::string lines;
  for (const Text* label : node.GetAll<Text>()) {
    if (label->text().empty() || !IsShown(label->node())) continue;
    lines += (lines.empty() ? "" : "\n") + label->text();
  }
  return lines;
}

std::vector<Sight::Entry> Sight::Entries() const {
  std::vector<Entry> entries;
  for (const Stage::Item& item : items_) {
    Node& node = *item.node;
    Text* label = node.Get<Text>();
    const bool hasText = label && label->Enabled() && !label->text().empty() && item.alpha > 0;
    // Reacts is the cheap test and runs first, which spares most of the sampling in TapPoint for
    // nodes that take no press.
    const bool tappable = Reacts(node) && TapPoint(node);
    if (!(hasText || tappable) || Area(node).Empty()) continue;
    entries.push_back(
        {NameOf(node), InPicture(Area(node)), tappable, hasText ? label->text() : "", hasText && label->Overflows()});
  }
  return entries;
}

// Builds the path from the root down, leaving out nameless nodes. An index appears only where
// several active siblings share the name: the third of them gives "Shop/cell[2]", a single one
// "Shop/cell". The root itself has an empty name.
std::string Sight::NameOf(const Node& node) {
  if (!node.parent()) return {};
  const std::string above = NameOf(*node.parent());
  if (node.name.empty()) return above;
  const auto [place, count] = PlaceAmongNamesakes(node);
  return (above.empty() ? "" : above + "/") + node.name + (count > 1 ? fmt::format("[{}]", place) : "");
}
