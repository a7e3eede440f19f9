/*
 * Handles the view of the world: touch effects, the camera's slide between three phases side by
 * side, the shade, and the swap with the display scene. ViewPhase holds the camera's place, and
 * SetPhase changes both together.
 */
#include "core/GameMain.h"
#include "core/Prelude.h"
#include "debug/DisplayWorld.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "world/FXTouch.h"

namespace {

constexpr float kPhaseWidth = 16.5f;
constexpr const char* kDisplayScene = "Display";

void ShowOwnWorld(bool shown) {
  GameMain::Instance().mainCamera->Get<Camera>()->SetEnabled(shown);
  Hud().SetCanvasesEnabled(shown);
  Hud().DisplayCanvas->SetEnabled(!shown);
}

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
  // Ends a slide still under way, so that two tweens do not pull the camera at once.
  tween::Kill(*mainCamera);
  tween::MoveLocalX(*mainCamera, static_cast<float>(phase) * kPhaseWidth, 0.35f).SetEase(Ease::OutBack);
}

void GameMain::PhaseNext() {
  // Steps only from -1 or 0, so the phase stops at 1, where x is 16.5. PhasePrev mirrors this down
  // to -1.
  if (ViewPhase <= 0) SetPhase(ViewPhase + 1);
}

void GameMain::PhasePrev() {
  if (ViewPhase >= 0) SetPhase(ViewPhase - 1);
}

void GameMain::SetFade(bool active) { fadeSprite->SetActive(active); }
bool GameMain::IsFadeOn() const { return fadeSprite && fadeSprite->ActiveSelf(); }

void GameMain::ShowDisplay() {
  // A second call must not load the scene twice.
  if (Scene::Find(kDisplayScene)) return;
  Scene::Load(kDisplayScene).AddChild<DisplayWorld>("DisplayWorld");
  ShowOwnWorld(false);
}

void GameMain::HideDisplay() {
  if (Scene::Find(kDisplayScene)) Scene::Unload(kDisplayScene);
  ShowOwnWorld(true);
}
