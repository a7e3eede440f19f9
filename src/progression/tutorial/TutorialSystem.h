#pragma once

#include "core/Prelude.h"

class TutorialButton;
struct TutorialSpecData;

// The pages of one tutorial step, and how far the player has come through them.
struct TutorialSequence {
  const TutorialSpecData& Page() const { return *tutorialSpecDataList[pageIndex]; }
  bool Finised() const { return pageIndex >= tutorialSpecDataList.size(); }

  std::vector<const TutorialSpecData*> tutorialSpecDataList;
  size_t pageIndex = 0;
  int step = 0;
  // The current page's action has happened.
  bool Interacted = false;
};

// What the tutorial is made of: the pages of its steps, the targets that they point at, and its end.
class TutorialSystem {
 public:
  // Reads the steps from the balance data.
  void InitializeSystem();
  // A step that the balance data lacks has no pages.
  TutorialSequence& GetSequence(int step);

  // The first target of a key keeps it. TutorialButton calls this by itself.
  static void AddTutorialButtonToDictionary(TutorialButton& button);
  static TutorialButton* FindTarget(std::string_view key);
  // No target has the key, or the object of the world that had it has left.
  static bool IsGone(std::string_view key);

  static void EndTutorial();

  // Raised once, when the tutorial has been marked as finished.
  static inline Signal<> OnTutorialEnd;

 private:
  static Routine FirstSpawn();

  std::map<int, TutorialSequence> tutorialSequences;
  static inline std::map<std::string, Weak<TutorialButton>, std::less<>> tutorialButtonDictonary;
};
