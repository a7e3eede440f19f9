#pragma once

#include "world/characters/AnimatedEntity.h"

// The animated base of the special guests. The guest's behaviour sets its state and says for how long it strolls.
class ExtraEntity : public AnimatedEntity {
 public:
  enum class ExtraState { Wait, Idle, Move };

  bool IsStrollValid() const override { return strollFunc && strollFunc(); }
  void SetState(ExtraState state);

  // Raised just before the sprite at `frame` is shown.
  Signal<> OnUpdateEntity;
  std::function<bool()> strollFunc;
  ExtraState State = ExtraState::Wait;
  // The guest's number, which names the sheet.
  int extraId = 0;

 private:
  SpriteSheet LoadSheet() const override;
  std::span<const Sprite> CurrentStateSequences() const override;
  void OnNextSprite() override { OnUpdateEntity.Raise(); }
};
