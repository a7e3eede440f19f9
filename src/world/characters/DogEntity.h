#pragma once

#include "world/characters/AnimatedEntity.h"

// The animated base of the staff dogs. A dog trots from the moment it is initialised, and never tires of a stroll.
class DogEntity : public AnimatedEntity {
 public:
  enum class DogState { Wait, Move };

  void InitializeEntity() override;
  bool IsStrollValid() const override { return true; }
  void SetState(DogState state);

  DogState State = DogState::Wait;
  // The staff id, which names the sheet.
  int dogId = 0;

 protected:
  std::span<const Sprite> CurrentStateSequences() const override;

 private:
  SpriteSheet LoadSheet() const override;
};
