/*
 * Builds a bubble that is hidden at first, bobs for as long as it exists, and pops in when Show
 * gives it something new to say.
 */
#include "world/garden/GardenBubble.h"

#include "ui/kit/Kit.h"

namespace {

constexpr float kIconEdge = 44;
constexpr Rect kTapArea = Rect::Around({0, 0.7f}, {1.4f, 1.4f});
constexpr int kTapPriority = 2;
constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 0.7f;

}  // namespace

GardenBubble& GardenBubble::AddTo(Node& parent, Vec2 offset) {
  auto& bubble = parent.AddChild("iconRoot", offset).Add<GardenBubble>();
  bubble.Hide();
  return bubble;
}

void GardenBubble::Awake() {
  node().Add<BoxCollider>(kTapArea, kTapPriority);
  // The bob moves this inner node, while PopIn scales the outer one, so the two tweens never pull
  // at the same node.
  body = &kit::InWorld(node(), {}, kit::Bubble({kit::Picture({}, kIconEdge).As(FIELD(icon))}));
  tween::MoveLocalY(*body, kBobHeight, kBobSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void GardenBubble::Show(Sprite sprite) {
  // Compared before the new sprite is set, so that showing the same picture again does not replay
  // the pop.
  if (!node().ActiveSelf() || icon->sprite() != sprite) tween::PopIn(node(), 0.25f);
  icon->SetSprite(sprite);
  SetActive(true);
}
