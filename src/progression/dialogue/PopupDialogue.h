#pragma once

#include "ui/popup/Popup.h"

class DialogueView;

// The window that shows the dialogue being played. It is open exactly as long as the dialogue lasts.
class PopupDialogue final : public PopupOf<Popup::Type::Dialogue> {
 public:
  // Makes it follow the dialogues' pages. Called once, before the world is ready.
  void Init();
  // The tutorial talks about what is on the screen, and so leaves it undimmed.
  bool BackBlockingEnabled() const override;

 private:
  void Build() override;

  DialogueView* dialogueView = nullptr;
};
