/*
 * Plays a two-sprite loop on the fixed step and reloads the sheet when the skin changes.
 * FixedUpdate asks the subclass for the loop at each change of sprite, so a new state needs no
 * more than ShowNextSpriteSoon to appear.
 */
#include "world/characters/AnimatedEntity.h"

#include "core/GameConfiguration.h"
#include "core/GameEventManager.h"

namespace {

constexpr int framePerSprite = static_cast<int>(GameConfiguration::GlobalSetting::animationFPS);
constexpr size_t kLoopLength = 2;

}  // namespace

void AnimatedEntity::InitializeEntity() {
  if (!std::exchange(Initialized, true)) UpdateSkin();
}

void AnimatedEntity::UpdateSkin() {
  ShowNextSpriteSoon();
  SpriteSequnces = LoadSheet();
}

std::span<const Sprite> AnimatedEntity::LoopFrom(size_t first) const {
  if (!SpriteSequnces[first]) return {};
  return std::span(SpriteSequnces).subspan(first, kLoopLength);
}

void AnimatedEntity::OnEnable() {
  ShowNextSpriteSoon();
  StartRoutine(ListenForSkins());
}

void AnimatedEntity::OnDisable() {
  if (std::exchange(eventListen, false)) GameEventManager::Unlisten(WorldEvent::UPDATE_SKIN, this);
}

Routine AnimatedEntity::ListenForSkins() {
  while (!GameEventManager::Exists()) co_await NextFrame();
  // The flag makes sure that one enable after another registers a single listener, and tells
  // OnDisable whether there is one to remove.
  if (std::exchange(eventListen, true)) co_return;
  GameEventManager::Listen(WorldEvent::UPDATE_SKIN, this, &AnimatedEntity::OnUpdateSkin);
}

void AnimatedEntity::OnUpdateSkin() { UpdateSkin(); }

void AnimatedEntity::FixedUpdate() {
  // A hold of 3 would skip two steps and change the sprite on the third. At 0 the loop is looked
  // up on every step, so a character with an empty loop starts as soon as it has one.
  if (timeRemained > 0 && --timeRemained > 0) return;
  const std::span<const Sprite> loop = CurrentStateSequences();
  if (loop.empty()) return;

  // The new loop may be shorter than the one that frame was counting through.
  if (frame >= std::ssize(loop)) frame = 0;
  const Sprite next = loop[frame];
  // Called before frame moves on, so Frame() inside the hook is the place of the sprite about to
  // be shown.
  OnNextSprite();
  spriteModel->sprite = next;
  ++frame;
  timeRemained = framePerSprite;
}
