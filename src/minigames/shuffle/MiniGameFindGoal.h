#pragma once

#include "minigames/MiniGamePanel.h"

// The cup shuffle.
class MiniGameFindGoal final : public MiniGamePanel {
 public:
  static inline Signal<> OnStartNewGame;
};
