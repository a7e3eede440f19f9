#pragma once

#include "core/ResourceManager.h"
#include "world/Entity.h"

// A cat's body: its number, its pace, and its walking and idling frames in the skin that it wears. A cat is never
// mirrored.
class CatEntity : public Entity {
 public:
  enum class CatState { Wait, Idle, Move };

  virtual void InitializeEntity();
  void SetState(CatState state);
  float Speed() const;
  // A straight walk at the present speed; `from` only gives its duration.
  Tween Walk(Vec2 from, Vec2 to) { return MoveTo(node(), from, to, Speed()); }

  int CatId = 0;
  CatState State = CatState::Wait;

 protected:
  void Awake() override;

 private:
  void FixedUpdate() override;
  void UpdateSkin();
  void ShowNextFrame();

  SpriteSheet SpriteSequnces;
  float speed = 1;
  int frame = 0;
  int stepsRemained = 0;
};
