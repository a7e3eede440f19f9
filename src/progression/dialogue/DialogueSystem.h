#pragma once

#include <string_view>

#include "progression/dialogue/Dialogue.h"

// Holds every dialogue of the balance data, and plays one at a time. The game asks for one with START_DIALOGUE.
class DialogueSystem {
 public:
  static void InitializeSystem();
  static std::shared_ptr<Dialogue> Find(std::string_view key);

  // An unknown key starts nothing.
  void StartDialogue(std::string_view key);

  // The dialogue that is shown, or was shown last.
  std::shared_ptr<Dialogue> Current;

 private:
  static inline std::vector<std::shared_ptr<Dialogue>> dialogueList;
};
