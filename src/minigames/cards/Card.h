#pragma once

#include "core/Prelude.h"

// A card of the matching game: a cover, and a toy on the other side.
class Card final : public Component {
 public:
  // Cards with the same number are a pair; 0 for one that is not dealt.
  int index = 0;
  // Taps on it are ignored.
  bool locked = true;
  // It has found its pair, and stays face up.
  bool released = false;

  // Lays it down afresh, cover up and locked. Face 0 takes it off the table.
  void Deal(int face, Sprite picture);
  // Turns the cover, or the toy, to the player. Each half of the turn takes that long.
  void Flip(bool toCover, float tweenDuration);
  void Release();

 private:
  void Awake() override;
  void Reset();

  Node* front = nullptr;
  Node* back = nullptr;
  Image* icon = nullptr;
  ParticleSystem* sparkles = nullptr;
};
