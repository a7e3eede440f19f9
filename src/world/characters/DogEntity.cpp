/*
 * Picks the dog's sheet by its id and loops the trot while the state is Move; in Wait the loop is
 * empty and the last sprite stays.
 */
#include "world/characters/DogEntity.h"

namespace {

constexpr size_t kFirstTrotSprite = 2;

}  // namespace

void DogEntity::InitializeEntity() {
  // The base guards only the loading of the sheet. Without this test a second call would set a
  // waiting dog trotting again.
  if (Initialized) return;
  AnimatedEntity::InitializeEntity();
  SetState(DogState::Move);
}

void DogEntity::SetState(DogState state) {
  State = state;
  ShowNextSpriteSoon();
}

SpriteSheet DogEntity::LoadSheet() const { return ResourceManager::GetCurrentDogSprite(dogId); }

std::span<const Sprite> DogEntity::CurrentStateSequences() const {
  return State == DogState::Move ? LoopFrom(kFirstTrotSprite) : std::span<const Sprite>();
}
