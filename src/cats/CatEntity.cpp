#include "cats/CatEntity.h"

#include "cats/CustomerSpawner.h"
#include "core/GameConfiguration.h"
#include "core/GameEventManager.h"

namespace {

constexpr float kBoost = 1.5f;
constexpr int kFirstMoveFrame = 1;
constexpr int kFirstIdleFrame = 3;
constexpr int kFramesPerState = 2;

}  // namespace

void CatEntity::Awake() {
  Entity::Awake();
  node().sorting = Sorting{};
  GameEventManager::Listen(WorldEvent::UPDATE_SKIN, this, &CatEntity::UpdateSkin);
}

void CatEntity::InitializeEntity() {
  UpdateSkin();
  SetState(CatState::Idle);
  // At once, or a pooled cat would be drawn as the one that it was before.
  ShowNextFrame();
}

void CatEntity::UpdateSkin() {
  SpriteSequnces = ResourceManager::GetCurrentCatSprite(CatId);
  stepsRemained = 0;
}

void CatEntity::SetState(CatState state) {
  if (std::exchange(State, state) != state) stepsRemained = 0;
}

float CatEntity::Speed() const { return CustomerSpawner::SpawnBoost ? speed * kBoost : speed; }

void CatEntity::FixedUpdate() {
  if (State != CatState::Wait && --stepsRemained <= 0) ShowNextFrame();
}

void CatEntity::ShowNextFrame() {
  const int index = (State == CatState::Move ? kFirstMoveFrame : kFirstIdleFrame) + frame;
  spriteModel->sprite = SpriteSequnces[index];
  frame = (frame + 1) % kFramesPerState;
  stepsRemained = static_cast<int>(GameConfiguration::GlobalSetting::animationFPS);
}
