/*
 * Emits particles, moves them and paints them. Play sends out the burst, Update adds what the rate
 * owes, moves what is in the air and removes what has outlived its time, and Draw works out size
 * and opacity from age alone. Stopping ends only the emission.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Fractions of a particle's life.
constexpr float kGrowIn = 0.1f;
// Full opacity lasts until 0.65 of the life; at 0.825 half of it is left.
constexpr float kFadeOut = 0.35f;

float Roll(ParticleSystem::Between range) { return Random::Range(range.min, range.max); }

}  // namespace

void ParticleSystem::OnEnable() {
  particles_.clear();
  playing_ = false;
  if (settings.playOnEnable) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  for (int i = 0; i < settings.burst; ++i) Emit();
}

void ParticleSystem::Emit() {
  if (settings.sprites.empty()) return;
  const Vec2 direction = Direction(Roll(settings.degrees));
  particles_.push_back({.sprite = Random::Pick(settings.sprites),
                        .color = settings.colors.empty() ? Color() : Random::Pick(settings.colors),
                        .position = Vec2{Random::Value() - 0.5f, Random::Value() - 0.5f} * settings.area,
                        .velocity = direction * Roll(settings.speed),
                        .scale = Roll(settings.scale),
                        .spin = Roll(settings.spin),
                        .lifetime = Roll(settings.seconds)});
}

void ParticleSystem::Update() {
  const float delta = Time::Delta();
  if (playing_) {
    // Carries the fraction over, so that the rate holds at any frame length: 30 a second over 0.05
    // seconds owes 1.5, which emits one and keeps 0.5.
    for (owed_ += settings.rate * delta; owed_ >= 1; --owed_) Emit();
  }
  for (Particle& particle : particles_) {
    // Held at zero, because a long step with strong drag would otherwise turn the particle round.
    particle.velocity = particle.velocity * std::max(1 - settings.drag * delta, 0.f) + settings.gravity * delta;
    particle.position += particle.velocity * delta;
    particle.age += delta;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(Painter& painter, const Rect&) {
  const float unit = painter.artUnit();
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float scale = unit * particle.scale * Lerp(1, settings.endScale, life) * Clamp01(life / kGrowIn);
    const Color tint = particle.color.WithAlpha(particle.color.a * color.a * Clamp01((1 - life) / kFadeOut));
    // Position and scale both carry the art unit, so the sprite's bounds can be given in units of
    // art.
    painter.Transformed(Affine::From(particle.position * unit, particle.spin * particle.age, {scale, scale}))
        .Picture(particle.sprite, particle.sprite.Bounds(), tint);
  }
}

}  // namespace engine
