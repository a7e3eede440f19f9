/*
 * Scrolls by moving the content's position.y, which is the offset itself. During a drag LateUpdate
 * derives a velocity from the movement; afterwards Glide carries that speed on and pulls any
 * overshoot back. The thumb is placed last, from the resulting offset.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// The share of its speed that a glide keeps after a second.
constexpr float kGlide = 0.06f;
// The share of an overshoot that is left after a second.
constexpr float kSpring = 1e-6f;
constexpr float kPullBeyondEnd = 0.35f;
constexpr float kAtRest = 5;
constexpr float kShortestThumb = 48;

}  // namespace

void ScrollView::Awake() {
  node().blocksPointer = true;
  node().clipsChildren = true;
  content_.SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  content_.SetPivot(anchor::kTop);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

float ScrollView::Range() const { return std::max(content_.Size().y - node().Size().y, 0.f); }

void ScrollView::ScrollTo(float offset) {
  content_.position.y = std::clamp(offset, 0.f, Range());
  velocity_ = 0;
}

void ScrollView::Reveal(const Node& part) {
  Scene::UpdateLayout();
  Affine toView;
  // The part has to lie below the view's node, since the walk up through the parents ends only
  // there.
  for (const Node* step = &part; step != &node(); step = step->parent()) toView = step->LocalTransform() * toView;
  const Rect rect = toView.Bounds(part.LocalRect());
  const Rect view = node().LocalRect();
  // A part from -150 to -120 in a view from -100 to 100 moves up by min(50, 220) = 50. One taller
  // than the view is lined up by its top.
  ScrollTo(Offset() + std::min(std::max(view.min.y - rect.min.y, 0.f), view.max.y - rect.max.y));
}

void ScrollView::OnDrag(const Touch& touch) {
  dragging_ = true;
  content_.position.y +=
      touch.delta.y * Screen::kCanvasWidth / Screen::kWidth * (Overshoot() == 0 ? 1 : kPullBeyondEnd);
}

void ScrollView::LateUpdate() {
  const auto& touch = Input::GetTouch();
  if (dragging_) {
    velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / Time::Delta(), 0.4f);
  } else {
    if (touch && touch->phase == Touch::Phase::Began) velocity_ = 0;
    Glide();
  }
  lastOffset_ = Offset();
  if (thumb_) PlaceThumb();
}

void ScrollView::Glide() {
  const float delta = Time::Delta();
  content_.position.y += velocity_ * delta;
  const float overshoot = Overshoot();
  velocity_ *= std::pow(overshoot == 0 ? kGlide : kSpring * kSpring, delta);
  if (std::abs(velocity_) < kAtRest) velocity_ = 0;
  // At 60 frames a second, 1e-6 to the power of 1/60 leaves about 0.79 of the overshoot after each
  // frame; below half a unit it goes at once.
  content_.position.y -= std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1 - std::pow(kSpring, delta));
}

void ScrollView::PlaceThumb() {
  const float range = Range();
  thumb_->visible = range > 0;
  if (range <= 0) return;
  const float view = node().Size().y;
  // A view of 400 over content of 1600 has a range of 1200 and a thumb of 400 * 400 / 1600 = 100.
  const float length = std::max(std::round(view * view / (view + range)), kShortestThumb);
  thumb_->SetSize({thumb_->RequestedSize().x, length});
  thumb_->position.y = -(view - length) * Clamp01(Offset() / range);
}

}  // namespace engine
