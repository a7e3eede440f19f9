#include "world/DogEntity.h"

#include "core/ResourceManager.h"

namespace {

constexpr size_t kFirstMoveSprite = 2;

}  // namespace

void DogEntity::InitializeEntity() {
  if (Initialized) return;
  AnimatedEntity::InitializeEntity();
  SetState(DogState::Move);
}

void DogEntity::SetState(DogState state) {
  State = state;
  ShowNextSpriteSoon();
}

std::vector<Sprite> DogEntity::LoadSheet() const { return ResourceManager::GetCurrentDogSprite(dogId); }

std::span<const Sprite> DogEntity::CurrentStateSequences() const {
  return State == DogState::Move ? LoopFrom(kFirstMoveSprite) : std::span<const Sprite>();
}
