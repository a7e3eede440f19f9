#pragma once

#include "minigames/MiniGamePanel.h"

// The basketball game.
class MiniGameBasketball final : public MiniGamePanel {
 public:
  static inline Signal<> OnStartNewGame;
};
