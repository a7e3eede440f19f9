#pragma once

#include "core/Prelude.h"

// A harvested item that bounces to the ground and lies there until it is tapped into the Backpack. It is not saved.
class ItemDrop final : public Component {
 public:
  // Item ids count from 1.
  static ItemDrop& Drop(int id, Vec2 position, int amount = 1);

  int ID() const { return id; }
  int Amount() const { return amount; }
  void OnInteract();

  bool pressed = false;

 private:
  void Awake() override;
  void InitSpawn(int index);
  void OnClick();

  int id = 0;
  int amount = 0;
  SpriteRenderer* spriteRenderer = nullptr;
};
