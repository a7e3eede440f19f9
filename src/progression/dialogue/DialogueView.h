#pragma once

#include "core/Prelude.h"

class Dialogue;

// The speech box along the bottom of the screen, with the talker looking over its edge. It types a page out; a tap
// anywhere completes the text, and the next one turns the page.
class DialogueView final : public PointerTarget {
 public:
  void RegisterEvent();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnPointerDown(const Touch&) override;
  void OnPointerClick(const Touch&) override;
  void OnUpdateDialogue(const std::shared_ptr<Dialogue>& dialogue);
  void ShowTalker(const std::string& talker);
  Routine ShowText(std::string text);

  // A tap has asked for the rest of the text.
  bool mousedown = false;
  // The text is still being typed.
  bool inputLock = false;
  // The press under way began on a complete page, and so may turn it.
  bool turnsPage = false;
  double lastClick = 0;

  Node* panel = nullptr;
  Text* talkerName = nullptr;
  Text* content = nullptr;
  // The whole page, unseen, so that the box has its final size from the first letter on.
  Text* wholeText = nullptr;
  Image* portrait = nullptr;
  Node* nextMark = nullptr;
};
