#pragma once

#include "world/characters/AnimatedEntity.h"

// A cat's body: its number, its pace, and its walking and idling loops in the skin that it wears. A cat is never
// mirrored.
class CatEntity : public AnimatedEntity {
 public:
  enum class CatState { Wait, Idle, Move };

  // At the start of each of the pooled cat's lives.
  void InitializeEntity() override;
  void SetState(CatState state);
  float Speed() const override;

  int CatId = 0;
  CatState State = CatState::Wait;

 protected:
  void Awake() override;

 private:
  SpriteSheet LoadSheet() const override;
  std::span<const Sprite> CurrentStateSequences() const override;
};
