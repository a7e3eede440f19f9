#pragma once

#include "core/Prelude.h"

// Makes an object of the world, which also needs a BoxCollider, tappable like a button: it swells while pressed and
// calls OnClick when the press ends on it. It refuses while a window or a mini-game is open, and while the tutorial
// points at something else.
class SpriteButton final : public PointerTarget {
 public:
  // Cancels a press.
  void ReleaseButton();

  std::function<void()> OnClick;
  // The size while pressed, as a factor of firstScale.
  float scale = 1.1f;
  float duration = 0.08f;
  // The size at rest: the node's scale when the button was added.
  Vec2 firstScale{1, 1};

  // While it is not empty, only the object whose TutorialButton has this key reacts. A tap on that one clears it.
  static inline std::string buttonLock;
  // The one pressed last, for a swipe to cancel.
  static inline Weak<SpriteButton> last;

 private:
  void Awake() override { firstScale = node().scale; }
  void OnDisable() override { mousedown = false; }
  void OnPointerDown(const Touch&) override;
  void OnPointerUp(const Touch&) override;
  void OnPointerExit(const Touch&) override { ReleaseButton(); }
  void OnPointerClick(const Touch&) override;

  bool PassesLock() const;
  void ScaleTo(Vec2 target);

  bool mousedown = false;
  Tween scaling;
};
