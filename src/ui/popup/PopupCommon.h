#pragma once

#include "ui/popup/Popup.h"

// The plainest window: a frame that can be closed.
class PopupCommon final : public PopupOf<Popup::Type::Common> {
  void Build() override {
    popIn = false;
    Window({}, {.height = 300});
  }
};

// A picture and a question.
class PopupAsk final : public PopupOf<Popup::Type::Ask> {
 public:
  Image* icon = nullptr;
  Text* content = nullptr;

 private:
  void Build() override {
    popIn = false;
    Window({}).Column({kit::Picture("icon_question", 120).As(FIELD(icon)), kit::Label().As(FIELD(content))});
  }
};
