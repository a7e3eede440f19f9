#include "ui/popup/FramePopIn.h"

#include "ui/hud/GameUIManager.h"

namespace {

// The largest scale that the out-back ease reaches, a little after two thirds of the way.
constexpr float kOvershootPeak = 1.0998f;
constexpr float kTiny = 1e-6f;

// Where a frame may reach: the screen, less the counters while they are shown over the windows.
Rect Room() {
  Rect room = Screen::CanvasRect();
  if (!GameUIManager::Exists()) return room;
  const GameUIManager& hud = Hud();
  if (hud.CurrencyCanvas && hud.CurrencyCanvas->Enabled() && hud.hertUIRoot->parent()->ActiveInHierarchy()) {
    room.max.y = std::min(room.max.y, hud.hertUIRoot->parent()->WorldRect().min.y);
  }
  return room;
}

// What of the frame shows at its full size: itself, and what sticks out of it, such as the title and the close button.
Rect Extent(Node& frame) {
  const Vec2 scale = std::exchange(frame.scale, Vec2{1, 1});
  Rect extent = frame.WorldRect();
  for (const auto& child : frame.children()) {
    if (child->ActiveSelf()) extent = extent.Union(child->WorldRect());
  }
  frame.scale = scale;
  return extent;
}

float OutBackBeyondOne(float t) { return Eased(Ease::OutBack, t); }

// The scale up to which the frame, grown about its pivot, stays in the room; below 1 when it is too large already.
float LargestScale(Node& frame) {
  const Rect room = Room();
  const Rect extent = Extent(frame);
  const Vec2 pivot = frame.WorldPosition();
  float largest = kOvershootPeak;
  const auto limit = [&](float reach, float edge, float from) {
    if (std::abs(reach - from) > 0) largest = std::min(largest, (edge - from) / (reach - from));
  };
  limit(extent.max.x, room.max.x, pivot.x);
  limit(extent.min.x, room.min.x, pivot.x);
  limit(extent.max.y, room.max.y, pivot.y);
  limit(extent.min.y, room.min.y, pivot.y);
  return largest;
}

}  // namespace

Tween PopInOnScreen(Node& frame, float seconds) {
  tween::Kill(frame);
  frame.SetScale(0);
  const auto grow = [&frame](float t) {
    const float eased = OutBackBeyondOne(t);
    if (eased <= 1) return frame.SetScale(eased);
    // Measured on every step, as the frame's size may still be settling in its first frames.
    const float allowed = std::clamp((LargestScale(frame) - 1) / (kOvershootPeak - 1), 0.f, 1.f);
    frame.SetScale(1 + (eased - 1) * allowed);
  };
  return tween::Progress(frame, seconds, grow).SetEase(Ease::Linear);
}

Tween SlideInOnScreen(Node& frame, float distance, float seconds) {
  tween::Kill(frame);
  const float rest = frame.position.y;
  frame.position.y = rest - distance;
  const auto slide = [&frame, rest, distance](float t) {
    const float eased = OutBackBeyondOne(t);
    if (eased <= 1) {
      frame.position.y = rest - distance * (1 - eased);
      return;
    }
    // The room above the frame at its place, in its parent's units.
    frame.position.y = rest;
    const float room = (Room().max.y - Extent(frame).max.y) / std::max(frame.parent()->WorldTransform().yAxis.y, kTiny);
    frame.position.y = rest + std::clamp(distance * (eased - 1), 0.f, std::max(room, 0.f));
  };
  return tween::Progress(frame, seconds, slide).SetEase(Ease::Linear);
}
