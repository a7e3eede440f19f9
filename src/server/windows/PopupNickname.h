#pragma once

#include "ui/popup/Popup.h"

// Sends the server a name for the house, if no one else has it. Only the server keeps the name.
class PopupNickname final : public PopupOf<Popup::Type::Nickname> {
  void Build() override;
  void OnClickSetName();

  InputField* nicknameInputField = nullptr;
};
