#pragma once

#include "core/Prelude.h"

// The base of the four mini-games: a stage that covers the screen on a canvas of its own. Add one to a new node under
// any parent; it stays hidden until its game starts.
class MiniGamePanel : public Component {
 public:
  // True while any mini-game is open. The world takes no taps then.
  static inline bool IsOpened = false;

  // Neither checks nor spends the plays that are left.
  void StartMiniGame() {}
};
