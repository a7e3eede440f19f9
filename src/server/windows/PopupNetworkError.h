#pragma once

#include "ui/popup/Overlay.h"

// Tells the player that the connection is lost. The only way out is to quit.
class PopupNetworkError final : public Overlay {
  void Awake() override;
};
