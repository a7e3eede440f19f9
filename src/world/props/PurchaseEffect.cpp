/*
 * Plays two one-shot particle bursts, soft dots and coloured sparkles, and then gives the node
 * back to the pool. Awake builds the particle systems as children, and OnEnable starts the
 * countdown to the despawn.
 */
#include "world/props/PurchaseEffect.h"

#include "ui/kit/Theme.h"

namespace {

// Must outlast the longest particle, a sparkle of 1.1 seconds, or the burst would be cut short.
constexpr float kLifetime = 1.2f;

}  // namespace

void PurchaseEffect::Awake() {
  node().sorting = Sorting{Layer::FX};
  // The dots start spread over an area of 60 by 40 and are gone after at most 0.6 seconds, half
  // the effect's life.
  node().AddChild<ParticleSystem>("puff", ParticleSystem::Settings{.sprites = {"fx_dot"},
                                                                   .burst = 14,
                                                                   .area = {60, 40},
                                                                   .seconds = {0.4f, 0.6f},
                                                                   .speed = {180, 300},
                                                                   .scale = {2, 3.4f},
                                                                   .drag = 4,
                                                                   .endScale = 0.3f});
  // Sparkles live longer and leave faster than the dots, and gravity then pulls them down while
  // they spin.
  node().AddChild<ParticleSystem>("sparkles",
                                  ParticleSystem::Settings{.sprites = {"fx_sparkle"},
                                                           .colors = {theme::kYellow, theme::kCoral, theme::kWhite},
                                                           .burst = 16,
                                                           .seconds = {0.7f, 1.1f},
                                                           .speed = {220, 420},
                                                           .scale = {0.7f, 1.3f},
                                                           .spin = {-180, 180},
                                                           .gravity = {0, -120},
                                                           .drag = 3,
                                                           .endScale = 0.4f});
}

// The countdown starts here and not in Awake, so that a reused node gets a new one whenever it is
// enabled.
void PurchaseEffect::OnEnable() {
  tween::After(*this, kLifetime, [this] { CorePool().Despawn(node()); });
}
