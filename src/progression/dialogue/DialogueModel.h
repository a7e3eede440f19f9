#pragma once

#include <queue>

#include "core/Prelude.h"
#include "progression/dialogue/DialogueSystem.h"

// Answers the dialogue events of the bus. A dialogue that is asked for while the player is busy with a window, or
// with another dialogue, waits for its turn.
class DialogueModel final : public Component {
 private:
  void Awake() override;
  void Initialize();
  static bool CanStartDialogue();
  void OnEventStartDialogue(const std::string& key);
  void OnEventNext();
  void OnEventEndDialogue();
  Routine WaitForPopupClosed();

  RoutineHandle wait;
  DialogueSystem dialogueSystem;
  std::queue<std::string> reserved;
};
