#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a layer of interface: a rectangle as large as the screen, drawn over the world and over every canvas
// of a lower order. A disabled canvas is neither drawn nor tapped, while all on it stays active.
class Canvas final : public Component {
 public:
  explicit Canvas(int order) : order_(order) {}

  // Follows the size of the screen. The frame loop's call.
  static void FitAll();

 private:
  void Awake() override;
  void OnEnable() override { node().visible = true; }
  void OnDisable() override { node().visible = false; }

  int order_;
};

namespace SafeArea {
// Fits a rectangle that is stretched over a canvas to the safe area, at the top and the bottom only.
void ApplySafeAreaPosition(Node& rect);
}  // namespace SafeArea

// Keeps its node inside the safe area.
class SafeAreaRect final : public Component {
  void Update() override { SafeArea::ApplySafeAreaPosition(node()); }
};

}  // namespace engine
