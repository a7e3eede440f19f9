#pragma once

#include "ui/popup/Popup.h"

// Asks the player to rate the game, and opens its store page.
class PopupRatings final : public PopupOf<Popup::Type::Ratings> {
  void Build() override;
  void OnClickOK();
};
