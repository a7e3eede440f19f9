#include "minigames/basketball/MiniGameSwipe.h"

namespace {

// Pixels: the shortest stroke that throws, and the most that a slow drag moves in a frame.
constexpr float kThreshold = 10;
constexpr Vec2 kDragWeights{0.5f, 1};
constexpr Vec2 kReleaseWeights{0.25f, 1};

}  // namespace

void MiniGameSwipe::OnPointerDown(const Touch& touch) {
  downPosition = touch.position;
  down = false;
}

void MiniGameSwipe::OnDrag(const Touch& touch) {
  if (touch.delta.Length() <= kThreshold) {
    downPosition = touch.position;
    return;
  }
  down = true;
  const Vec2 stroke = (touch.position - downPosition) * kDragWeights;
  if (stroke.y > 0 && stroke.Length() > kThreshold) Throw(stroke);
}

void MiniGameSwipe::OnPointerUp(const Touch& touch) {
  const Vec2 stroke = (touch.position - downPosition) * kReleaseWeights;
  if (down && stroke.y >= 0 && stroke.Length() >= kThreshold) Throw(stroke);
}

void MiniGameSwipe::Throw(Vec2 stroke) {
  down = false;
  onThrow.Raise(stroke.Normalized());
}
