#pragma once

#include "ui/popup/Popup.h"

// The frame of a list of friends. The game has no such list, so it stays empty and only the debug panel opens it.
class PopupFriends final : public PopupOf<Popup::Type::Friends> {
  void Build() override;
};
