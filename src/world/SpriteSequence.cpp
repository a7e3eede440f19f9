/*
 * Runs one endless routine per component, which swaps the sprite of the picture.
 */
#include "world/SpriteSequence.h"

namespace {

constexpr float kSecondsPerSprite = 30 * Time::kFixedStep;

}  // namespace

void SpriteSequence::OnEnable() {
  if (!spriteRenderer) spriteRenderer = node().Get<SpriteRenderer>();
  // Without this, enabling again could leave two routines changing the same picture.
  StopAllRoutines();
  StartRoutine(Play());
}

Routine SpriteSequence::Play() {
  // Starts at 1 because sprite 0 is already showing; the remainder wraps back to 0 after the last.
  for (size_t index = 1;; ++index) {
    spriteRenderer->sprite = sprites[index % sprites.size()];
    co_await WaitRealSeconds(kSecondsPerSprite);
  }
}
