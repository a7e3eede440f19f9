/*
 * Sorts the balance data's pages into one sequence per step, resolves a page's key to a live
 * target, and closes the tutorial. InitializeSystem must run before pages are read, because
 * GetSequence answers an unknown step with an empty sequence. Targets sit weakly in one static
 * map, so each lookup checks them again.
 */
#include "progression/tutorial/TutorialSystem.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "progression/tutorial/TutorialButton.h"
#include "services/AppEventManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"

namespace {

constexpr int kFirstCats = 4;
constexpr float kFirstCatInterval = 1;

}  // namespace

void TutorialSystem::InitializeSystem() {
  for (const TutorialSpecData& page : SpecDataManager::GetTutorialSpecDatas()) {
    // Only the address is kept, so the spec data must outlive the sequences. A second call would
    // append the pages again.
    GetSequence(page.step).tutorialSpecDataList.push_back(&page);
  }
}

TutorialSequence& TutorialSystem::GetSequence(int step) {
  // An existing sequence comes back untouched, with its pageIndex.
  return tutorialSequences.try_emplace(step, TutorialSequence{.step = step}).first->second;
}

void TutorialSystem::AddTutorialButtonToDictionary(TutorialButton& button) {
  // A destroyed or re-keyed holder gives way here.
  if (!FindTarget(button.Key())) tutorialButtonDictonary[button.Key()] = button;
}

// A pooled object that has been taken again under another key is no longer the target of its old one.
TutorialButton* TutorialSystem::FindTarget(std::string_view key) {
  const auto found = tutorialButtonDictonary.find(key);
  TutorialButton* target = found == tutorialButtonDictonary.end() ? nullptr : found->second.get();
  return target && target->Key() == key ? target : nullptr;
}

bool TutorialSystem::IsGone(std::string_view key) {
  const TutorialButton* target = FindTarget(key);
  // A hidden interface target still counts as present.
  return !target || (target->isWorldObject() && !target->node().ActiveInHierarchy());
}

void TutorialSystem::EndTutorial() {
  GamePlay().tutorialFinished = true;
  // The shop lights its badges as it is built, and a new player starts with none.
  PopupManager::GetPopup(Popup::Type::Shop);
  for (const char* badge : {"shop", "free_jewel", "collection", "quest"}) NotificationView::Hide(badge);
  GameMain::Instance().StartRoutine(FirstSpawn());
  OnTutorialEnd.Raise();
  AppEventManager::EndTutorial();
}

Routine TutorialSystem::FirstSpawn() {
  for (int cat = 0; cat < kFirstCats; ++cat) {
    // Waiting comes first: cats arrive after about 1, 2, 3 and 4 seconds.
    co_await WaitRealSeconds(kFirstCatInterval);
    GameEventManager::Send(WorldEvent::SPAWN_CUSTOMER, "");
  }
}
