#include "engine/render/Stage.h"

#include <bit>
#include <cstdint>

#include "engine/render/Batcher.h"
#include "engine/render/CachedBitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/LoadingShare.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Behind everything, and in the bars beside a window that is too wide.
constexpr Color kBackdrop = Color::Hex(0x5b4034);
// Frames in a row with no time to ready anything, after which a window is readied one thing a frame all the same.
constexpr int kPatience = 120;
// How far a node's children may reach out of its rectangle and still be drawn at the edge of a scroll view.
constexpr float kOverhang = 60;

// Items are large and slow to move, so only their keys are sorted, each one number: the canvas, the layer, the order,
// the height, and last the place in the list, which is the order in the tree.
using SortKey = unsigned __int128;

// Those of floats in the same order as the floats.
uint32_t Ordered(float value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

SortKey KeyOf(const Stage::Item& item, size_t index) {
  const Layer layer = item.onCanvas ? Layer::UI : item.sorting.layer;
  const uint64_t high = uint64_t{item.onCanvas} << 40 | uint64_t{static_cast<uint8_t>(layer)} << 32 |
                        (static_cast<uint32_t>(item.sorting.order) ^ 0x80000000u);
  const uint64_t low = uint64_t{Ordered(-item.depth)} << 32 | static_cast<uint32_t>(index);
  return SortKey{high} << 64 | low;
}

void SortBackToFront(std::vector<Stage::Item>& items) {
  static std::vector<SortKey> keys;
  static std::vector<Stage::Item> sorted;
  keys.clear();
  for (size_t i = 0; i < items.size(); ++i) keys.push_back(KeyOf(items[i], i));
  std::ranges::sort(keys);
  sorted.clear();
  for (const SortKey key : keys) sorted.push_back(items[static_cast<uint32_t>(key)]);
  items.swap(sorted);
}

}  // namespace

// The walk waits mostly on memory, and the scene changes little from one frame to the next. So the nodes that the last
// walk met, and their lists of children, are fetched a few nodes before this one reaches them. Some may be gone since,
// which does no harm: fetching ahead reads nothing.
struct Stage::Trace {
  struct Met {
    const void* node;
    const void* children;
  };
  static constexpr size_t kAhead = 8;

  void Meet(const Node& node) {
    if (const size_t ahead = met_.size() + kAhead; ahead < last_.size()) {
      Prefetch(last_[ahead].node, Node::kWalkedLines);
      Prefetch(last_[ahead].children);
    }
    met_.push_back({&node, node.children_.data()});
  }

  void Restart() {
    met_.swap(last_);
    met_.clear();
  }

 private:
  std::vector<Met> met_;
  std::vector<Met> last_;
};

struct Stage::Walk {
  std::vector<Item>& items;
  bool renderersOnly;
  Trace* trace = nullptr;
  // Whether the scene being walked is the one that the camera shows.
  bool showsWorld = false;
  // Walked as if it were shown.
  const Node* shownAnyway = nullptr;
};

Stage::Item Stage::Into(Node& node, const Item& parent) {
  Item item = parent;
  item.node = &node;
  item.toCanvas = node.isCanvas_ ? node.LocalTransform() : parent.toCanvas * node.LocalTransform();
  item.rect = node.LaidOutRect();
  item.alpha *= node.alpha;
  item.onCanvas |= node.isCanvas_;
  return item;
}

void Stage::Visit(Node& node, const Item& parent, bool grouped, Walk& walk) {
  if (walk.trace) walk.trace->Meet(node);
  if ((!node.activeSelf_ || !node.visible) && &node != walk.shownAnyway) return;
  Item item = Into(node, parent);
  if (item.toCanvas.Determinant() == 0 || (walk.renderersOnly && item.alpha <= 0)) return;
  if (item.onCanvas && !item.rect.Empty() && !item.toCanvas.Bounds(item.rect).Grown(kOverhang).Overlaps(item.clip)) {
    return;
  }

  if (node.sorting || !grouped) {
    item.sorting = node.sorting.value_or(Sorting());
    item.depth = item.onCanvas ? 0 : item.toCanvas.origin.y + item.sorting.setBack / Screen::kArtUnit;
  }
  const bool wanted = !walk.renderersOnly || node.drawn_;
  if (wanted && (item.onCanvas || walk.showsWorld)) walk.items.push_back(item);

  if (node.clipsChildren) item.clip = item.clip.Intersection(item.toCanvas.Bounds(item.rect));
  for (const auto& child : node.children_) Visit(*child, item, grouped || node.sorting, walk);
}

Stage::Item Stage::View() {
  Item view{.clip = Screen::CanvasRect(), .alpha = 1};
  if (const Camera* camera = Camera::Main()) {
    view.toCanvas = Affine::From(camera->WorldToCanvas({}), 0, Vec2{1, 1} / Screen::kArtUnit);
  }
  return view;
}

// What the walk hands to the node's children, from the root down.
Stage::Item Stage::Above(const Node& node) {
  if (!node.parent()) return View();
  Item item = Into(*node.parent(), Above(*node.parent()));
  if (node.parent()->clipsChildren) item.clip = item.clip.Intersection(item.toCanvas.Bounds(item.rect));
  return item;
}

void Stage::Gather(Walk& walk) {
  Scene::UpdateLayout();
  const Camera* camera = Camera::Main();
  const Item view = View();
  for (const auto& scene : Scene::Root().children()) {
    walk.showsWorld = camera && camera->node().IsUnder(*scene);
    Visit(*scene, view, false, walk);
  }
  SortBackToFront(walk.items);
}

std::vector<Stage::Item> Stage::Collect() {
  std::vector<Item> items;
  Walk walk{items, false};
  Gather(walk);
  return items;
}

Affine Stage::ToWindow() {
  return Affine::From(Screen::WindowSize() / 2, 0, Vec2{1, -1} * Screen::PixelsPerCanvasUnit());
}

void Stage::DrawItem(Batcher& batcher, const Item& item, bool whole) {
  const LoadingShare::Whole drawnWhole(whole);
  Painter painter(batcher, ToWindow() * item.toCanvas, ToWindow().Bounds(item.clip), item.alpha,
                  item.onCanvas ? 1 : Screen::kArtUnit);
  item.node->renderer_->Draw(painter, item.rect);
}

void Stage::Draw() {
  static std::vector<Item> items;
  static Batcher batcher;
  static Trace trace;
  items.clear();
  trace.Restart();
  LoadingShare::StartFrame();
  Walk walk{items, true, &trace};
  Gather(walk);

  Gpu::Clear(kBackdrop);
  // Each item's node and renderer are fetched a few items ahead, since drawing waits mostly on memory.
  constexpr size_t kNodesAhead = 12;
  constexpr size_t kRenderersAhead = 8;
  constexpr size_t kContentAhead = 4;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i + kNodesAhead < items.size()) Prefetch(items[i + kNodesAhead].node, Node::kWalkedLines);
    if (i + kRenderersAhead < items.size()) Prefetch(items[i + kRenderersAhead].node->renderer_, Renderer::kDrawnLines);
    if (i + kContentAhead < items.size()) items[i + kContentAhead].node->renderer_->Prefetch();
    // A window that filled in over its first frames would look broken.
    const bool whole = items[i].onCanvas;
    if (!onUnfinished) {
      DrawItem(batcher, items[i], whole);
      continue;
    }
    const int64_t putOff = LoadingShare::PutOff();
    DrawItem(batcher, items[i], whole);
    if (LoadingShare::PutOff() != putOff) onUnfinished(*items[i].node);
  }
  // Once the frame's own work is known, and before the graphics driver is handed what uses the sheet of pictures.
  {
    const LoadingShare::Readying readying;
    ReadyMore();
  }
  drawCalls_ = batcher.Flush();
  CachedBitmap::EndFrame();
}

struct Stage::Warming {
  Weak<Node> node;
  // What the last walk below the node met, in tree order, and how many of them have been readied since.
  std::vector<Weak<Node>> met;
  size_t readied = 0;
  // Whether anything new was loaded since that walk. A walk whose round loads nothing ends the readying.
  bool loaded = false;
  bool done = false;
  // Frames in a row that could ready nothing.
  int idle = 0;
};

Stage::Warming& Stage::TheWarming() {
  static Warming warming;
  return warming;
}

void Stage::ReadyAhead(Node* node) {
  if (TheWarming().node != node) TheWarming() = {.node = node};
}

bool Stage::ReadiedAhead() { return !TheWarming().node || TheWarming().done; }

std::vector<Weak<Node>> Stage::Drawn(Node& node) {
  static std::vector<Item> items;
  items.clear();
  Walk walk{items, true, nullptr, true, &node};
  Visit(node, Above(node), false, walk);
  std::vector<Weak<Node>> drawn;
  drawn.reserve(items.size());
  for (const Item& item : items) drawn.emplace_back(item.node);
  return drawn;
}

// Whether the next is ready now, or need not be any more, rather than waiting for a frame with more time.
bool Stage::ReadyNext(Warming& warming, bool whole) {
  // Nothing of it is shown.
  static Batcher unseen;
  Node* node = warming.met[warming.readied].get();
  if (node && node->drawn_) {
    const int64_t putOff = LoadingShare::PutOff();
    const int spent = LoadingShare::Spent();
    DrawItem(unseen, Into(*node, Above(*node)), whole);
    unseen.Discard();
    if (LoadingShare::PutOff() != putOff) return false;
    warming.loaded |= LoadingShare::Spent() != spent;
  }
  ++warming.readied;
  return true;
}

// Goes on where the frame before left off, for as long as this one leaves it time.
void Stage::ReadyMore() {
  Warming& warming = TheWarming();
  Node* node = warming.node.get();
  if (!LoadingShare::Sharing() || !node || warming.done) return;
  if (warming.readied == warming.met.size()) {
    warming = {.node = node, .met = Drawn(*node), .idle = warming.idle};
  }
  const size_t before = warming.readied;
  for (bool first = true; warming.readied < warming.met.size(); first = false) {
    // A machine too slow for the budget still readies, one thing in so many frames.
    const bool anyway = first && warming.idle >= kPatience;
    if ((!anyway && LoadingShare::SpareForReadyingMs() <= 0) || !ReadyNext(warming, anyway)) break;
  }
  warming.idle = warming.readied == before ? warming.idle + 1 : 0;
  warming.done = warming.readied == warming.met.size() && !warming.loaded;
}

}  // namespace engine
