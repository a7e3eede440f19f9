/*
 * Shows one side of a card at a time by scaling: the side at kFlat is seen, and the one at kEdgeOn
 * has no width. Deal wipes what the last round left, from flags and tint to running tweens.
 */
#include "minigames/cards/Card.h"

#include "core/util/Utils.h"
#include "minigames/Stagecraft.h"

namespace {

constexpr float kIconEdge = 90;
constexpr Vec2 kEdgeOn{0, 1.08f};
constexpr Vec2 kFlat{1, 1};
constexpr Color kMatched = Color::Hex(0xfff0b3);

}  // namespace

void Card::Awake() {
  kit::Pressable(View(node()).Size(140, 150))
      .With({
          kit::Picture("card_cover").As(FIELD(front)),
          kit::Picture("card_face").As(FIELD(back)).With({kit::Picture().Offset({0, 3}).As(FIELD(icon))}),
          stage::Sparkles().Bind(sparkles),
      });
}

void Card::Deal(int face, Sprite picture) {
  index = face;
  locked = true;
  released = false;
  icon->SetSprite(picture);
  if (picture) Utils::SetNativeSize(*icon, kIconEdge);
  Reset();
  SetActive(face != 0);
}

void Card::Reset() {
  // The tweens go first, or one still running would overwrite the scales set below.
  tween::KillAllUnder(node());
  node().SetScale(1);
  front->scale = kFlat;
  back->scale = kEdgeOn;
  View(*back).Tint(theme::kWhite);
}

void Card::Flip(bool toCover, float tweenDuration) {
  if (toCover && released) return;
  tween::Kill(*front);
  tween::Kill(*back);
  // The second side waits until the first has closed, so a flip with 0.08 takes 0.16 seconds.
  tween::Scale(toCover ? *back : *front, kEdgeOn, tweenDuration).SetEase(Ease::Linear);
  tween::Scale(toCover ? *front : *back, kFlat, tweenDuration).SetEase(Ease::Linear).SetDelay(tweenDuration);
}

void Card::Release() {
  released = true;
  View(*back).Tint(kMatched);
  sparkles->Play();
}
