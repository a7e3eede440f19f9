#pragma once

#include "core/Prelude.h"

class EntityBound;

// One piece of litter on the floor. Tidied away by a tap or a dog, it leaves a heart.
class Trash final : public Component {
 public:
  static int64_t ExpectedReward();

  // Appears, as a fresh piece on that floor.
  void Litter(const EntityBound& bound);
  void OnInteract();
  // The cleaner's way: the hearts are paid without a pickup.
  void ExecuteRemove();

  const EntityBound* CurrentEntityBound = nullptr;
  // It is on its way out.
  bool pressed = false;

 private:
  void Awake() override;
  void Despawn();

  SpriteRenderer* spriteRenderer = nullptr;
};
