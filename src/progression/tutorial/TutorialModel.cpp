#include "progression/tutorial/TutorialModel.h"

#include "cats/Customer.h"
#include "cats/WatingSystem.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/FirstSteps.h"
#include "data/spec/GameSpec.h"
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

bool OwnsTheFirstSeat() { return Player().IsPurchased(FirstSteps::kFirstSeat, FirstSteps::kFirstPurchaseSlot); }
bool OwnsTheFirstRat() { return Player().IsPurchased(FirstSteps::kFirstRat, FirstSteps::kFirstPurchaseSlot); }

// The first cat will never order: it has gone, or it waits at the door of a house that has no seat for it, from a save
// that could not pay for the first one. Nothing in the tutorial brings a seat after that.
bool FirstCatCannotOrder() {
  if (TutorialSystem::IsGone(Customer::kFirstCustomerKey)) return true;
  const GameMain& game = GameMain::Instance();
  const std::vector<Customer*>& line = game.watingSystem->waitingCustomerList;
  const Customer* cat = TutorialSystem::FindTarget(Customer::kFirstCustomerKey)->node().Get<Customer>();
  return std::ranges::find(line, cat) != line.end() && !game.IsCustomerEnterAble();
}

// What a step has the player do. Its place between the dialogues is in FirstSteps::kTutorialSteps, which the check of
// balance data reads as well.
struct Step {
  int number = 0;
  // The column that the player is to swipe to. In every other step the camera stays where it is.
  std::optional<int> column = {};
  bool closesCatalogue = false;
  // What the step has the player do. A save from another device or an older version may have done it already: then
  // what is left of the step passes by itself.
  bool (*achieved)() = nullptr;
  // Its target can no longer be pressed, though it is still there.
  bool (*lost)() = nullptr;
  // The world stands still under its pages.
  bool locksSwiping = false;
};

constexpr Step kSteps[] = {
    {.number = 1, .closesCatalogue = true, .achieved = OwnsTheFirstSeat},
    {.number = 2, .column = kLabColumn},
    {.number = 3, .closesCatalogue = true, .achieved = OwnsTheFirstRat},
    {.number = kBackToHallStep, .column = kHallColumn},
    {.number = kServeStep, .lost = FirstCatCannotOrder},
    // The world stands still under the pages of each new facility, whose steps are 100 above its decoration type.
    {.number = 114, .locksSwiping = true},
    {.number = 115, .locksSwiping = true},
    {.number = 116, .locksSwiping = true},
    {.number = 117, .locksSwiping = true},
    {.number = 121, .locksSwiping = true},
    {.number = 125, .locksSwiping = true},
};

Step StepNumbered(int number) {
  const Step* found = std::ranges::find(kSteps, number, &Step::number);
  return found == std::end(kSteps) ? Step{.number = number} : *found;
}

// The dialogue that a step's end asks for, if any.
std::string_view DialogueAfterStep(int number) {
  const auto* step = std::ranges::find(FirstSteps::kTutorialSteps, number, &FirstSteps::TutorialStep::number);
  return step == std::end(FirstSteps::kTutorialSteps) ? std::string_view() : step->then;
}

// A page passes without a press when the camera has come where it asks for, when what its target is for is done
// already, and when its target cannot be pressed: there is none, or it has left the world. The pages without a target
// are the swipes, which only the camera ends.
bool PagePasses(const Step& step, const TutorialSpecData& page) {
  if (step.column) return WorldCamera::X == step.column && !MonoSwipe::press;
  if (page.ui_key.empty()) return false;
  if (TutorialSystem::IsGone(page.ui_key) || (step.lost && step.lost())) return true;
  const TutorialButton& target = *TutorialSystem::FindTarget(page.ui_key);
  return target.done && target.done();
}

}  // namespace

void TutorialModel::Awake() {
  tutorialView = &node().AddChild<TutorialView>("TutorialView");
  if (GameMain::initialized) return Initialize();
  GameMain::OnGameInitialized.Connect(this, &TutorialModel::Initialize);
}

void TutorialModel::Initialize() {
  tutorialSystem.InitializeSystem();
  asked.clear();
  GameEventManager::Listen(DialogueEvent::START_DIALOGUE, this, [](const std::string& key) { asked.insert(key); });
  GameEventManager::Listen(DialogueEvent::END_DIALOGUE, this, &TutorialModel::OnDialogueEnd);
  GameEventManager::Listen(DialogueEvent::UPDATE, this, [this] { tutorialView->BlockInput(false); });
  Customer::OnOrderShown.Connect(this, &TutorialModel::OnOrderShown);
}

void TutorialModel::OnDialogueEnd(const std::shared_ptr<Dialogue>& dialogue) {
  if (dialogue->key == "tutorial_2") {
    // Nothing may disturb the first cat on its way in, unless it has sat down already.
    if (!Asked("tutorial_3")) tutorialView->BlockInput(true);
    standIn = StartRoutine(StandInForTheFirstCat("tutorial_3"));
  }
  if (dialogue->key == "tutorial_8") TutorialSystem::EndTutorial();
  const auto* step = std::ranges::find(FirstSteps::kTutorialSteps, dialogue->key, &FirstSteps::TutorialStep::after);
  if (step != std::end(FirstSteps::kTutorialSteps)) StartStep(step->number);
  lastTutorialKey = dialogue->key;
}

void TutorialModel::StartStep(int step) {
  lastTutorialStep = step;
  running.Stop();
  // A step without pages ends at once, and may have started the next one by now.
  if (const RoutineHandle started = StartRoutine(RunStep(step)); started.Running()) running = started;
}

Routine TutorialModel::RunStep(int number) {
  TutorialSequence& sequence = tutorialSystem.GetSequence(number);
  const Step step = StepNumbered(number);
  MonoSwipe::locked = step.locksSwiping;
  for (; !sequence.Finised(); ++sequence.pageIndex) {
    if (step.achieved && step.achieved()) {
      sequence.pageIndex = sequence.tutorialSpecDataList.size();
      break;
    }
    tutorialView->UpdateView(&sequence);
    co_await WaitUntil([&] { return std::exchange(sequence.Interacted, false) || PagePasses(step, sequence.Page()); });
  }
  Release();
  EndStep(number);
}

// ---- The lesson's cat
//
// The cat says what becomes of it, and the tutorial alone turns that into dialogues: its order calls for "tutorial_3".
// Its heart asks for "tutorial_6" as it drops (DroppedCurrency). A cat that will never order, one that has gone
// unserved, or a heart that dropped too late, must not keep the lesson waiting for good: the dialogue is asked for all
// the same, and the pages that point at them find them gone and pass. Each is asked for once, and only while the
// tutorial is under way, so that a step started by hand afterwards, as from the debug panel, leads nowhere.

void TutorialModel::OnOrderShown(const Customer& cat) {
  if (cat.tutorialButton->Key() == Customer::kFirstCustomerKey) AskDuringTheLesson("tutorial_3");
}

Routine TutorialModel::StandInForTheFirstCat(std::string key) {
  co_await WaitUntil([&] { return Asked(key) || FirstCatCannotOrder(); });
  tutorialView->BlockInput(false);
  AskDuringTheLesson(key);
}

void TutorialModel::AskDuringTheLesson(const std::string& key) {
  if (!Asked(key) && !GamePlay().tutorialFinished) GameEventManager::Send(DialogueEvent::START_DIALOGUE, key);
}

void TutorialModel::EndStep(int number) {
  const Step step = StepNumbered(number);
  if (step.closesCatalogue) {
    if (PopupManager::IsOpened(Popup::Type::OrderDetail)) PopupManager::ClosePopup(Popup::Type::OrderDetail);
    PopupManager::ClosePopup(Popup::Type::Order);
  }
  if (const std::string_view then = DialogueAfterStep(number); !then.empty()) {
    GameEventManager::Send(DialogueEvent::START_DIALOGUE, std::string(then));
  }
  if (number == kBackToHallStep) StartStep(kServeStep);
  if (number == kServeStep) standIn = StartRoutine(StandInForTheFirstCat("tutorial_6"));
}

void TutorialModel::Reset() {
  if (!running.Running()) return;
  running.Stop();
  Release();
}

void TutorialModel::Release() {
  tutorialView->UpdateView(nullptr);
  MonoSwipe::locked = false;
}
