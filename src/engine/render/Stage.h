#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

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

 private:
  struct Trace;
  struct Walk;
  static void Visit(Node& node, const Item& parent, bool grouped, Walk& walk);
  static void Gather(Walk& walk);

  static inline int drawCalls_ = 0;
};

}  // namespace engine
