/*
 * Builds one cup and animates it. The order field alone says where the cup belongs: Settle puts it
 * there at once and Move slides it there, so a caller changes order before calling either.
 */
#include "minigames/shuffle/Cup.h"

#include "minigames/Stagecraft.h"

namespace {

constexpr float kLiftHeight = 150;
constexpr float kLiftSeconds = 0.5f;
constexpr float kArcHeight = 50;
enum Row { kBack, kMiddle, kFront };

}  // namespace

void Cup::Awake() {
  const View cup = View(node()).Size(184, 200).Pivot(anchor::kBottom);
  cup.With({View()
                .CenteredAt(anchor::kBottom, {0, 14})
                .With({
                    stage::Prop("shuffle_shadow"),
                    stage::Prop({}).As(FIELD(itemImage)),
                    stage::Prop("shuffle_cup").As(FIELD(cupRoot)),
                })});
  kit::Pressable(cup).Bind(button).OnClick(this, [this] { onClick.Raise(); });
}

void Cup::Settle() {
  // Comes first, since a tween still running would go on moving the cup after it has been placed.
  tween::KillAllUnder(node());
  node().SetParent(*markers[kMiddle]);
  // HomeX is 200 * order - 400, so places 1, 2 and 3 stand at -200, 0 and 200.
  node().position = {HomeX(), 0};
  cupRoot->position = {};
  SetTappable(false);
}

void Cup::Lift() {
  itemImage->sprite = isAnswer ? "shuffle_prize" : "shuffle_fishbone";
  tween::MoveLocalY(*cupRoot, kLiftHeight, kLiftSeconds).SetEase(Ease::InCubic);
}

void Cup::Lower() { tween::MoveLocalY(*cupRoot, 0, kLiftSeconds).SetEase(Ease::OutCubic); }

void Cup::Move(bool up, float duration) {
  const float half = duration / 2;
  // For the length of the slide the cup hangs in the back or front row; the horizontal tween
  // returns it to the middle when it ends.
  node().SetParent(*markers[up ? kBack : kFront]);
  tween::MoveLocalX(node(), HomeX(), duration).SetEase(Ease::Linear).OnComplete([this] {
    node().SetParent(*markers[kMiddle]);
  });
  tween::Sequence(node())
      .Append(tween::MoveLocalY(node(), up ? kArcHeight : -kArcHeight, half).SetEase(Ease::OutSine))
      .Append(tween::MoveLocalY(node(), 0, half).SetEase(Ease::InSine));
}

void Cup::SetTappable(bool tappable) { kit::SetInteractable(*button, tappable); }
