#pragma once

#include "minigames/MiniGamePanel.h"

// The bee game.
class MiniGame final : public MiniGamePanel {
 public:
  void EndMinigame() {}
};
