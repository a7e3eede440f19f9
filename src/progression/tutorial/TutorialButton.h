#pragma once

#include "core/Prelude.h"

struct TutorialSequence;

// Marks something that a tutorial page can point at, and counts the presses on it. On a canvas it listens to its
// node's button by itself; an object of the world reports its taps with OnClickButton.
//
//   kit::Button("catalogue").Add<TutorialButton>("hud_catalogue")
class TutorialButton final : public Component {
 public:
  explicit TutorialButton(std::string key = {}, int buttonPressCount = 1, std::function<bool()> done = {})
      : buttonPressCount(buttonPressCount), done(std::move(done)), key(std::move(key)) {}

  const std::string& Key() const { return key; }
  // A key that is not empty makes it a target.
  void SetKey(std::string newKey);
  bool isWorldObject() const { return !node().OnCanvas(); }

  // Makes it the one thing that takes taps, for the sequence's current page.
  void OnFocus(TutorialSequence& sequence);
  // One press. Does nothing unless it is focused.
  void OnClickButton();
  // Ends the focus and leaves the page undone.
  void Cancel();

  // The presses that complete a page.
  int buttonPressCount;
  // Whether what the presses are for is done already, another way or before: then the page is complete as well.
  std::function<bool()> done;

  // The targets in focus.
  static inline std::vector<Weak<TutorialButton>> onTutorials;

 private:
  void Awake() override { SetKey(key); }
  void HighlightInWorld(bool on);
  void HighlightOnCanvas(bool on);

  std::string key;
  int remainedCount = 0;
  TutorialSequence* tutorialSequence = nullptr;
  Connection click;
  std::optional<Sorting> sortingBeforeFocus;
};
