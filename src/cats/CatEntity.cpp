/*
 * Gives a cat its skin, its pace and the sprite loop that fits its state, through the functions
 * that it overrides from AnimatedEntity.
 */
#include "cats/CatEntity.h"

#include "cats/CustomerSpawner.h"

namespace {

constexpr float kBoost = 1.5f;
constexpr size_t kFirstMoveSprite = 1;
constexpr size_t kFirstIdleSprite = 3;

}  // namespace

void CatEntity::Awake() {
  AnimatedEntity::Awake();
  node().sorting = Sorting{};
}

void CatEntity::InitializeEntity() {
  UpdateSkin();
  SetState(CatState::Idle);
  // At once, or a pooled cat would be drawn as the one that it was before.
  spriteModel->sprite = SpriteSequnces[kFirstIdleSprite];
}

void CatEntity::SetState(CatState state) {
  // The new state is stored before the sprite is asked for; setting the same state again leaves
  // the running loop alone.
  if (std::exchange(State, state) != state) ShowNextSpriteSoon();
}

float CatEntity::Speed() const { return CustomerSpawner::SpawnBoost ? speed * kBoost : speed; }

SpriteSheet CatEntity::LoadSheet() const { return ResourceManager::GetCurrentCatSprite(CatId); }

std::span<const Sprite> CatEntity::CurrentStateSequences() const {
  if (State == CatState::Wait) return {};
  return LoopFrom(State == CatState::Move ? kFirstMoveSprite : kFirstIdleSprite);
}
