#pragma once

#include "ui/popup/Popup.h"

// What the back key opens when no window is open: it confirms quitting, and offers the maker's other game.
class PopupExitGame final : public PopupOf<Popup::Type::ExitGame> {
  void Build() override;
};
