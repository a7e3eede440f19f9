/*
 * Sizes canvases to the screen through a shared list of weak references, which each canvas joins
 * as it awakes, and fits a rectangle's vertical anchors to the safe area.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

std::vector<Weak<Canvas>> canvases;

}  // namespace

void Canvas::Awake() {
  node().isCanvas_ = true;
  node().sorting = {Layer::UI, order_};
  node().SetSize(Screen::CanvasSize());
  canvases.emplace_back(this);
}

void Canvas::FitAll() {
  // Destroyed canvases go first, since the loop below dereferences every entry.
  std::erase_if(canvases, [](const Weak<Canvas>& canvas) { return !canvas; });
  for (const Weak<Canvas>& canvas : canvases) canvas->node().SetSize(Screen::CanvasSize());
}

void SafeArea::ApplySafeAreaPosition(Node& rect) {
  const Rect safe = Screen::SafeRect();
  Rect anchors = rect.Anchors();
  anchors.min.y = safe.min.y / Screen::Size().y;
  anchors.max.y = safe.max.y / Screen::Size().y;
  if (anchors != rect.Anchors()) rect.SetAnchors(anchors.min, anchors.max);
}

}  // namespace engine
