#include "progression/tutorial/TutorialModel.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "progression/dialogue/Dialogue.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialView.h"
#include "ui/popup/PopupManager.h"
#include "world/MonoSwipe.h"
#include "world/WorldCamera.h"

namespace {

constexpr int kHallColumn = 0;
constexpr int kLabColumn = 1;
constexpr int kBackToHallStep = 4;
constexpr int kServeStep = 5;

// A step's place between the dialogues.
struct Step {
  int number = 0;
  // The dialogue whose end starts it, and the one that its own end starts.
  std::string_view after = {};
  std::string_view then = {};
  // The column that the player is to swipe to. In every other step the camera stays where it is.
  std::optional<int> column = {};
  bool closesCatalogue = false;
};

constexpr Step kSteps[] = {
    {.number = 1, .after = "tutorial_1", .then = "tutorial_2", .closesCatalogue = true},
    // The first cat asks for "tutorial_3" when it has sat down.
    {.number = 2, .after = "tutorial_3", .then = "tutorial_4", .column = kLabColumn},
    {.number = 3, .after = "tutorial_4", .then = "tutorial_5", .closesCatalogue = true},
    {.number = kBackToHallStep, .after = "tutorial_5", .column = kHallColumn},
    // The heart that the cat leaves asks for "tutorial_6".
    {.number = kServeStep},
    {.number = 6, .after = "tutorial_6", .then = "tutorial_7"},
    {.number = 7, .after = "tutorial_7", .then = "tutorial_8"},
    {.number = 8, .after = "tutorial_8"},
    // Each new facility has one, 100 above its decoration type.
    {.number = 114, .after = "tutorial_114"},
    {.number = 115, .after = "tutorial_115"},
    {.number = 116, .after = "tutorial_116"},
    {.number = 117, .after = "tutorial_117"},
    {.number = 121, .after = "tutorial_121"},
    {.number = 125, .after = "tutorial_125"},
};

Step StepNumbered(int number) {
  const Step* found = std::ranges::find(kSteps, number, &Step::number);
  return found == std::end(kSteps) ? Step{.number = number} : *found;
}

}  // namespace

void TutorialModel::Awake() {
  tutorialView = &node().AddChild<TutorialView>("TutorialView");
  if (GameMain::initialized) return Initialize();
  GameMain::OnGameInitialized.Connect(this, &TutorialModel::Initialize);
}

void TutorialModel::Initialize() {
  tutorialSystem.InitializeSystem();
  GameEventManager::Listen(DialogueEvent::END_DIALOGUE, this, &TutorialModel::OnDialogueEnd);
  GameEventManager::Listen(DialogueEvent::UPDATE, this, [this] { tutorialView->BlockInput(false); });
  MonoSwipe::locked = !GamePlay().tutorialFinished;
  // The tutorial plays in the house: a swipe to the road or the beach springs back.
  WorldCamera::OnChangeY.Connect(this, [](int row) {
    if (row != 0 && !GamePlay().tutorialFinished) WorldCamera::SetForceY(0);
  });
}

void TutorialModel::OnDialogueEnd(const std::shared_ptr<Dialogue>& dialogue) {
  // Nothing may disturb the first cat on its way in; the next dialogue ends the wait.
  if (dialogue->key == "tutorial_2") tutorialView->BlockInput(true);
  if (dialogue->key == "tutorial_8") TutorialSystem::EndTutorial();
  if (const Step* step = std::ranges::find(kSteps, dialogue->key, &Step::after); step != std::end(kSteps)) {
    StartStep(step->number);
  }
  lastTutorialKey = dialogue->key;
}

void TutorialModel::StartStep(int step) {
  lastTutorialStep = step;
  running.Stop();
  // A step without pages ends at once, and may have started the next one by now.
  if (const RoutineHandle started = StartRoutine(RunStep(step)); started.Running()) running = started;
}

Routine TutorialModel::RunStep(int step) {
  TutorialSequence& sequence = tutorialSystem.GetSequence(step);
  const std::optional<int> column = StepNumbered(step).column;
  MonoSwipe::locked = !column;
  for (; !sequence.Finised(); ++sequence.pageIndex) {
    tutorialView->UpdateView(&sequence);
    co_await WaitUntil([&] {
      const bool arrived = WorldCamera::X == column && !MonoSwipe::press;
      return std::exchange(sequence.Interacted, false) || arrived || TargetHasLeft() || TargetIsDone();
    });
  }
  Release();
  EndStep(step);
}

// What has left the world cannot be tapped any more, and must not hold the player up.
bool TutorialModel::TargetHasLeft() const {
  const TutorialButton* target = tutorialView->Target();
  return target && target->isWorldObject() && !target->node().ActiveInHierarchy();
}

// A save from elsewhere may own what a page asks the player to buy.
bool TutorialModel::TargetIsDone() const {
  const TutorialButton* target = tutorialView->Target();
  return target && target->done && target->done();
}

void TutorialModel::EndStep(int number) {
  const Step step = StepNumbered(number);
  if (step.closesCatalogue) {
    if (PopupManager::IsOpened(Popup::Type::OrderDetail)) PopupManager::ClosePopup(Popup::Type::OrderDetail);
    PopupManager::ClosePopup(Popup::Type::Order);
  }
  if (!step.then.empty()) GameEventManager::Send(DialogueEvent::START_DIALOGUE, std::string(step.then));
  if (number == kBackToHallStep) StartStep(kServeStep);
}

void TutorialModel::Reset() {
  if (!running.Running()) return;
  running.Stop();
  Release();
}

void TutorialModel::Release() {
  tutorialView->UpdateView(nullptr);
  MonoSwipe::locked = !GamePlay().tutorialFinished;
}
