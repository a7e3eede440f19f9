/*
 * Places a bobbing bubble either above the prop's collider or at a fixed hanging point. Awake
 * builds it hidden, and Set changes its picture, position and visibility together.
 */
#include "world/props/PropMarker.h"

#include "ui/kit/Kit.h"
#include "world/props/PropModel.h"

namespace {

constexpr float kIconEdge = 46;
constexpr Rect kTapArea{{-0.7f, 0}, {0.7f, 1.5f}};
constexpr int kTapPriority = 2;
// The tail reaches a little into the picture.
constexpr float kOverlap = 0.2f;
constexpr float kBobHeight = 0.12f;
constexpr float kBobSeconds = 0.8f;
constexpr float kPopSeconds = 0.25f;

}  // namespace

void PropMarker::Awake() {
  Node& bubble = kit::InWorld(node(), {}, kit::Bubble({kit::Picture({}, kIconEdge).Bind(icon)}));
  tween::MoveLocalY(bubble, kBobHeight, kBobSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
  node().Add<BoxCollider>(kTapArea, kTapPriority);
  SetActive(false);
}

void PropMarker::HangFrom(Vec2 point) {
  hanging = true;
  node().position = point;
  // The picture is turned a second time inside the turned bubble, 180 + 180 = 360 degrees, so it
  // stays upright.
  node().rotation = icon->node().rotation = 180;
}

void PropMarker::Set(bool shown, Sprite picture) {
  icon->SetSprite(picture);
  // The height is read anew at each Set: a box top at 1.5 puts the marker at 1.3. A box that
  // changes later does not move it until the next Set.
  if (!hanging) node().position = {offsetX, node().GetInParents<PropModel>()->boxCollider->box.max.y - kOverlap};
  // Only the change from hidden to shown pops, so repeated refreshes stay calm.
  if (shown && !node().ActiveSelf()) tween::PopIn(node(), kPopSeconds);
  SetActive(shown);
}
