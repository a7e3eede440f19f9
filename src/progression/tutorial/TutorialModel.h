#pragma once

#include "progression/tutorial/TutorialSystem.h"

class Customer;
class Dialogue;
class TutorialView;

// Leads a new player through the first cat's visit, and later to each new facility. Dialogues and steps take turns:
// the end of a "tutorial_" dialogue starts a step, whose pages each wait for a press or a swipe, and the end of a step
// starts the next dialogue. It makes its overlay below its own node.
class TutorialModel final : public Component {
 public:
  void StartStep(int step);
  // Gives up the step under way and releases whatever it has locked.
  void Reset();

  // The step that started last, and the dialogue of any kind that ended last.
  static inline int lastTutorialStep = 0;
  static inline std::string lastTutorialKey;
  // Whether a dialogue has been asked for since the game started, whether it has been shown yet or not.
  static bool Asked(std::string_view key) { return asked.contains(key); }

 private:
  void Awake() override;
  void Initialize();
  void OnDialogueEnd(const std::shared_ptr<Dialogue>& dialogue);
  Routine RunStep(int number);
  // The lesson's cat (TutorialModel.cpp says how it and the dialogues meet).
  void OnOrderShown(const Customer& cat);
  Routine StandInForTheFirstCat(std::string key);
  static void AskDuringTheLesson(const std::string& key);
  void EndStep(int number);
  void Release();

  TutorialSystem tutorialSystem;
  TutorialView* tutorialView = nullptr;
  RoutineHandle running;
  RoutineHandle standIn;
  static inline std::set<std::string, std::less<>> asked;
};
