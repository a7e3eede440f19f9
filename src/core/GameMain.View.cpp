#include "core/GameMain.h"
#include "core/Prelude.h"
#include "debug/DisplayWorld.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr float kPhaseWidth = 16.5f;
constexpr const char* kDisplayScene = "Display";

void ShowOwnWorld(bool shown) {
  GameMain::Instance().mainCamera->Get<Camera>()->SetEnabled(shown);
  Hud().SetCanvasesEnabled(shown);
  Hud().DisplayCanvas->SetEnabled(!shown);
}

// A ring that spreads and a few sparkles, where the finger has come down on the world.
class FXTouch final : public Component {
  static constexpr float kSeconds = 0.45f;

  void Awake() override {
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

  void OnEnable() override {
    ring->SetScale(0.4f);
    ring->alpha = 1;
    tween::Scale(*ring, 1, kSeconds).SetEase(Ease::OutBack);
    tween::Fade(*ring, 0, kSeconds).SetEase(Ease::InQuad).OnComplete([this] { CorePool().Despawn(node()); });
  }

  Node* ring = nullptr;
};

}  // namespace

void GameMain::Update() {
  const auto& touch = Input::GetTouch();
  if (!initialized || !touch || touch->phase != Touch::Phase::Began) return;
  if (PopupManager::IsAnyOpened() || Input::IsPointerOverUI() || !Camera::Main() || !fxTouchRoot) return;
  auto& effect = CorePool().Spawn<FXTouch>("FXTouch", *fxTouchRoot, Camera::Main()->ScreenToWorld(touch->position));
  effect.node().SetScale(Random::Range(1.f, 1.1f));
}

void GameMain::SetPhase(int phase) {
  ViewPhase = phase;
  tween::Kill(*mainCamera);
  tween::MoveLocalX(*mainCamera, static_cast<float>(phase) * kPhaseWidth, 0.35f).SetEase(Ease::OutBack);
}

void GameMain::PhaseNext() {
  if (ViewPhase <= 0) SetPhase(ViewPhase + 1);
}

void GameMain::PhasePrev() {
  if (ViewPhase >= 0) SetPhase(ViewPhase - 1);
}

void GameMain::SetFade(bool active) { fadeSprite->SetActive(active); }
bool GameMain::IsFadeOn() const { return fadeSprite && fadeSprite->ActiveSelf(); }

void GameMain::ShowDisplay() {
  if (Scene::Find(kDisplayScene)) return;
  Scene::Load(kDisplayScene).AddChild<DisplayWorld>("DisplayWorld");
  ShowOwnWorld(false);
}

void GameMain::HideDisplay() {
  if (Scene::Find(kDisplayScene)) Scene::Unload(kDisplayScene);
  ShowOwnWorld(true);
}
