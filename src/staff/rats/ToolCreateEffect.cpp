/*
 * Shows a finished toy for kSeconds and then gives itself back to the pool. Awake builds the parts
 * once, while OnEnable starts the motion for each showing. The spawner calls SetSprite to choose
 * the toy.
 */
#include "staff/rats/ToolCreateEffect.h"

#include "core/ResourceManager.h"

namespace {

constexpr float kToyScale = 0.7f;
constexpr float kTilt = 14;
constexpr float kVanishSeconds = 0.15f;

}  // namespace

void ToolCreateEffect::Awake() {
  node().sorting = {Layer::FX, 0};
  spriteRenderer = &node().AddChild<SpriteRenderer>("toy");
  node().AddChild<ParticleSystem>("sparkles", ParticleSystem::Settings{.sprites = {"rat_star"},
                                                                       .burst = 9,
                                                                       .seconds = {0.5f, 0.7f},
                                                                       .speed = {150, 210},
                                                                       .scale = {0.8f, 1.2f},
                                                                       .spin = {-180, 180},
                                                                       .drag = 2.5f});
  node()
      .AddChild("joy", {0, 1.9f})
      .Add<ParticleSystem>(ParticleSystem::Settings{
          .sprites = {"cat_purr"}, .rate = 2, .area = {80, 10}, .speed = {35, 50}, .degrees = {70, 110}});
}

void ToolCreateEffect::OnEnable() {
  Node& toy = spriteRenderer->node();
  tween::PopIn(toy, 0.25f, kToyScale);
  // The swing starts from the current angle, and a reused toy still has the one it stopped at.
  // From -14 degrees it goes to 14 in a quarter of a second and back in another.
  toy.rotation = -kTilt;
  tween::Rotate(toy, kTilt, 0.25f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
  // The fade starts at 3 - 0.15 = 2.85 seconds and ends at 3, when the node is despawned.
  tween::Fade(node(), 0, kVanishSeconds).SetDelay(kSeconds - kVanishSeconds).OnComplete([this] {
    CorePool().Despawn(node());
  });
}

void ToolCreateEffect::SetSprite(int toolId) { spriteRenderer->sprite = ResourceManager::GetToolSprite(toolId); }
