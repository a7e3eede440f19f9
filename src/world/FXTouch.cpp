/*
 * Builds the ring and the sparkles once in Awake, then replays the ring each time the node is
 * enabled, until the end of its fade hands the node back to the pool.
 */
#include "world/FXTouch.h"

#include "ui/kit/Theme.h"

namespace {

// Also the upper limit for the sparkles' time, so that they do not outlast the ring, whose end
// despawns the whole node.
constexpr float kSeconds = 0.45f;

}  // namespace

void FXTouch::Awake() {
  node().sorting = Sorting{Layer::UI, 0};
  ring = &node().AddChild<SpriteRenderer>("ring", "fx_touch").node();
  node().AddChild<ParticleSystem>("sparkles",
                                  ParticleSystem::Settings{.sprites = {"fx_sparkle"},
                                                           .colors = {theme::kWhite, theme::kYellow, theme::kPink},
                                                           .burst = 5,
                                                           .seconds = {0.3f, kSeconds},
                                                           .speed = {170, 240},
                                                           .scale = {0.4f, 0.7f},
                                                           .spin = {-180, 180},
                                                           .drag = 4,
                                                           .endScale = 0.3f});
}

void FXTouch::OnEnable() {
  // A reused node still has the ring as the last run left it, grown and transparent, so both
  // values are reset before the tweens start.
  ring->SetScale(0.4f);
  ring->alpha = 1;
  tween::Scale(*ring, 1, kSeconds).SetEase(Ease::OutBack);
  tween::Fade(*ring, 0, kSeconds).SetEase(Ease::InQuad).OnComplete([this] { CorePool().Despawn(node()); });
}
