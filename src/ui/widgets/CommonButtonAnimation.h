#pragma once

#include "core/Prelude.h"

// The squash and stretch of a pressed interface button, and its sound.
class CommonButtonAnimation final : public PointerTarget {
 public:
  // One even swell instead of squash and stretch.
  bool sameSizeTween = false;
  bool IsLocked = false;
  // What is scaled; the button's own node when not set.
  Node* root = nullptr;
  float amountX = 0.05f;
  float amountY = 0.05f;
  // The scale at rest.
  float multiplier = 1;

 private:
  void OnPointerDown(const Touch&) override;
  void OnPointerUp(const Touch&) override { Release(); }
  void OnPointerExit(const Touch&) override { Release(); }
  void OnDisable() override;

  void Release();
  Node& Root() const { return root ? *root : node(); }

  bool pressed = false;
  Tween tween;
};
