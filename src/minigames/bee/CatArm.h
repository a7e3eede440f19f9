#pragma once

#include "core/Prelude.h"

class Flyer;

// The cat's arm of the bee game. Its node is the shoulder, about which it swings to and fro until a punch sends the
// paw out along it and back. A punch stops at the first creature that it touches, on either way.
class CatArm final : public Component {
 public:
  // How near the middle of the paw a creature is touched.
  static constexpr float kReach = 78;

  Signal<Flyer&> onTouched;
  // In each frame of the paw's way back.
  Signal<> onReturning;

  // Puts the paw at rest. The swing goes on from where it was.
  void Reset();
  void Punch() { punching = true; }
  bool IsPunching() const { return punching; }
  void Watch(Flyer& creature) { creatures.push_back(&creature); }

 private:
  void Awake() override;
  void Update() override;
  void Swing();
  void MovePaw();
  void FeelForCreatures();

  Node* arm = nullptr;
  Node* aim = nullptr;
  std::vector<Flyer*> creatures;
  float angle = 0;
  bool angleUp = false;
  bool punching = false;
  bool returning = false;
  // Whether this punch has touched a creature.
  bool collided = false;
};
