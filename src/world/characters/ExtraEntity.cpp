/*
 * Picks the guest's sheet by its number and the loop by its state: sprites 1 and 2 for Move, 3 and
 * 4 for Idle, and none for Wait, which leaves the last sprite standing.
 */
#include "world/characters/ExtraEntity.h"

namespace {

constexpr size_t kFirstMoveSprite = 1;
constexpr size_t kFirstIdleSprite = 3;

}  // namespace

void ExtraEntity::SetState(ExtraState state) {
  State = state;
  ShowNextSpriteSoon();
}

SpriteSheet ExtraEntity::LoadSheet() const { return ResourceManager::GetCurrentExtraSprite(extraId); }

std::span<const Sprite> ExtraEntity::CurrentStateSequences() const {
  if (State == ExtraState::Wait) return {};
  return LoopFrom(State == ExtraState::Move ? kFirstMoveSprite : kFirstIdleSprite);
}
