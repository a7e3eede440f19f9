#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Batcher;

// Works out what is on the screen and in which order, for drawing and for hit-testing alike.
class Stage {
 public:
  struct Item {
    Node* node;
    Affine toCanvas;
    // The node's rectangle, in its own space.
    Rect rect;
    // On the canvas.
    Rect clip;
    float alpha;
    bool onCanvas;
    Sorting sorting;
    // In the world, the height of the node or its group: the higher, the further back.
    float depth;
  };

  // Every active, visible node, back to front.
  static std::vector<Item> Collect();
  // Draws a frame, without presenting it.
  static void Draw();
  static int LastDrawCalls() { return drawCalls_; }
  // Readies, in what each drawn frame leaves of its time (LoadingShare::kFrameBudgetMs), the pictures and labels that
  // the node and what it holds would show if it were shown now, though it may be hidden; nullptr stops.
  static void ReadyAhead(Node* node);
  // Whether all of them are ready, but for those too large to be readied (LoadingShare::kForReadying).
  static bool ReadiedAhead();

  // Told in drawing of each node whose picture or label has to wait for a later frame.
  static inline std::function<void(const Node&)> onUnfinished;

 private:
  struct Trace;
  struct Walk;
  struct Warming;
  static Item View();
  static Item Into(Node& node, const Item& parent);
  static Item Above(const Node& node);
  static void Visit(Node& node, const Item& parent, bool grouped, Walk& walk);
  static void Gather(Walk& walk);
  static Affine ToWindow();
  static void DrawItem(Batcher& batcher, const Item& item, bool whole);
  static Warming& TheWarming();
  static std::vector<Weak<Node>> Drawn(Node& node);
  static bool ReadyNext(Warming& warming, bool whole);
  static void ReadyMore();

  static inline int drawCalls_ = 0;
};

}  // namespace engine
