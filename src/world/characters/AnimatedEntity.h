#pragma once

#include "core/ResourceManager.h"
#include "world/characters/Entity.h"

// A character drawn as short loops cut from one sheet of sprites, which follows the skin that the player has chosen.
// A subclass names the sheet and says which of its sprites the present state loops through.
class AnimatedEntity : public Entity {
 public:
  // Loads the sheet, once.
  virtual void InitializeEntity();
  // Loads the sheet of the worn skin and shows it at the next fixed step.
  void UpdateSkin();

  virtual float Speed() const { return speed; }
  int Frame() const { return frame; }

  float speed = 1;
  // The place in the loop of the next sprite to show.
  int frame = 0;
  SpriteSheet SpriteSequnces;
  bool Initialized = false;

 protected:
  virtual SpriteSheet LoadSheet() const = 0;
  // The loop of the present state. While it is empty, the character keeps the sprite it shows.
  virtual std::span<const Sprite> CurrentStateSequences() const = 0;
  virtual void OnNextSprite() {}

  // The two sprites from that place in the sheet; none until the sheet is loaded.
  std::span<const Sprite> LoopFrom(size_t first) const;
  // Ends the hold of the present sprite.
  void ShowNextSpriteSoon() { timeRemained = 0; }

  // Overrides call these.
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  Routine ListenForSkins();
  void OnUpdateSkin();

  // In fixed steps.
  int timeRemained = 0;
  bool eventListen = false;
};
