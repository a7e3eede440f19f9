#pragma once

#include "minigames/MiniGamePanel.h"

// The card game.
class MiniGameMatchCard final : public MiniGamePanel {
 public:
  static inline Signal<> OnStartNewGame;
};
