/*
 * Picks the dog's sprites by its id and tells the animation which of them the current state plays.
 */
#include "world/DogEntity.h"

namespace {

constexpr size_t kFirstMoveSprite = 2;

}  // namespace

// The guard keeps a repeated call from putting a dog in another state back to Move.
void DogEntity::InitializeEntity() {
  if (Initialized) return;
  AnimatedEntity::InitializeEntity();
  SetState(DogState::Move);
}

void DogEntity::SetState(DogState state) {
  State = state;
  ShowNextSpriteSoon();
}

// The id is padded to two digits: dogId 3 loads the sprites that begin with "dog03_".
std::vector<Sprite> DogEntity::LoadSheet() const {
  return Sprite::AllWithPrefix(fmt::format("dog{:02}_", dogId));
}  // WIRE(world): skins

std::span<const Sprite> DogEntity::CurrentStateSequences() const {
  return State == DogState::Move ? LoopFrom(kFirstMoveSprite) : std::span<const Sprite>();
}
