#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

// The scenes: named trees of nodes that lie on top of each other.
class Scene {
 public:
  // A new, empty scene beside those already loaded. The caller builds it under the returned root.
  static Node& Load(std::string name);
  static Node* Find(std::string_view name);
  // Destroys the scene, but for the nodes marked with KeepOnUnload.
  static void Unload(std::string_view name);
  static void KeepOnUnload(Node& node) { node.survivesUnload_ = true; }

  // The parent of all scenes.
  static Node& Root();
  // An inactive parent for nodes that are not in use: pooled objects, and views under construction.
  static Node& Backstage();

  // Brings all rectangles up to date; cheap when nothing has changed.
  static void UpdateLayout();

 private:
  friend class Loop;
  friend class Node;
  static void RescueSurvivors(Node& node);
  static void FreeLater(Node& node);
  static void FreeDestroyed();
};

}  // namespace engine
