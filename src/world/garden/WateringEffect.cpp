/*
 * Plays a watering can over a plant as one tween sequence of 1.5 seconds: it grows, tips, pours
 * for 0.8 seconds, rights itself and shrinks away.
 */
#include "world/garden/WateringEffect.h"

namespace {

constexpr Vec2 kCanPosition{1.15f, 1.5f};
// Where the rose is while the can is tipped.
constexpr Vec2 kRosePosition{0.2f, 1.5f};
constexpr float kTipDegrees = 40;
constexpr float kPourSeconds = 0.8f;

}  // namespace

void WateringEffect::Awake() {
  node().sorting = Sorting{Layer::FX, 2};
  // The drops hang from the effect's node, not from the can, and do not follow its tilt. A change
  // to the can's position or tip angle needs a new kRosePosition as well.
  drops = &node()
               .AddChild("drops", kRosePosition)
               .Add<ParticleSystem>(ParticleSystem::Settings{
                   .sprites = {"icon_water"},
                   .rate = 22,
                   .seconds = {0.35f, 0.45f},
                   .speed = {50, 110},
                   .degrees = {200, 290},
                   .scale = {0.2f, 0.3f},
                   .gravity = {0, -600},
                   .playOnEnable = false,
               });
  can = &node().AddChild("can", kCanPosition);
  can->Add<SpriteRenderer>("garden_can");
  // At scale 0 the can is there but unseen until Play.
  can->SetScale(0);
}

void WateringEffect::Play() {
  // Played again midway, the effect starts over: without this, two sequences would turn and scale
  // the same can.
  tween::Kill(*this);
  can->rotation = 0;
  tween::Sequence(*this)
      .Append(tween::Scale(*can, 1, 0.15f).SetEase(Ease::OutBack))
      .Append(tween::Rotate(*can, kTipDegrees, 0.2f))
      .AppendCallback([this] { drops->Play(); })
      .AppendInterval(kPourSeconds)
      .AppendCallback([this] { drops->Stop(); })
      .Append(tween::Rotate(*can, 0, 0.2f))
      .Append(tween::Scale(*can, 0, 0.15f));
}
