/*
 * Puts the rows of the game's tables on the screen one after another and hands each to the read
 * callback. DialoguePages, Cards, Quests and DogGreetings work on the newest window as they find
 * it, so the stop they hang on has to open the right one first. TutorialPages uses the overlay in
 * the scene, and Dishes opens its own window.
 */
#include "tour/Rows.h"

#include "core/GameEventManager.h"
#include "data/spec/SpecDataManager.h"
#include "progression/dialogue/Dialogue.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestItemUI.h"
#include "progression/tutorial/TutorialSystem.h"
#include "progression/tutorial/TutorialView.h"
#include "shop/catalogue/LineGroup.h"
#include "shop/catalogue/LineItem.h"
#include "staff/dogs/PopupStaff.h"
#include "ui/popup/PopupManager.h"
#include "world/beach/PopupCooking.h"

namespace rows {
namespace {

// At least one window has to be open, as back() is undefined on an empty list.
Node& NewestWindow() { return PopupManager::Opened().back()->node(); }

// There are too many rows to wait for each window to pop in.
void ReadAtOnce(Driver& driver, const Stop::Read& read) {
  Node& window = NewestWindow();
  if (Node* frame = window.Find("popupRect")) {
    // The tween goes first, or it would write over the full scale on the next frame.
    tween::Kill(*frame);
    frame->SetScale(1);
  }
  driver.Step();
  read(window);
}

}  // namespace

void DialoguePages(Driver& driver, const Stop::Read& read) {
  for (const DialogueSpecData& page : SpecDataManager::GetDialogueSpecDatas()) {
    const auto dialogue = std::make_shared<Dialogue>(page.key);
    dialogue->AddPage(page);
    GameEventManager::Send(DialogueEvent::UPDATE, dialogue);
    ReadAtOnce(driver, read);
  }
}

void TutorialPages(Driver& driver, const Stop::Read& read) {
  TutorialView& view = *Scene::Root().GetAll<TutorialView>().at(0);
  for (const TutorialSpecData& page : SpecDataManager::GetTutorialSpecDatas()) {
    // The sequence is a local handed over by address, so the view gets nullptr before the turn
    // ends and the sequence dies.
    TutorialSequence sequence{.tutorialSpecDataList = {&page}, .step = page.step};
    view.UpdateView(&sequence);
    driver.Wait(0.2);
    read(view.node());
    view.UpdateView(nullptr);
  }
}

void Cards(Driver& driver, const Stop::Read& read) {
  Node& window = NewestWindow();
  const auto toggleGroups = [&] {
    for (LineGroup* group : window.GetAll<LineGroup>()) {
      if (group->ActiveAndEnabled()) group->Fold();
    }
    driver.Wait(0.3);
  };
  toggleGroups();
  read(window);
  std::set<std::string> seen;
  // A hidden card is passed over before its texts are noted, so it cannot keep a shown twin from
  // being read.
  for (LineItem* card : window.GetAll<LineItem>()) {
    // The six seats sell the same things, as do the work places and the pots.
    if (!card->ActiveAndEnabled() || !seen.insert(card->Name() + card->Desc() + card->PriceText()).second) continue;
    card->OnClickItem();
    ReadAtOnce(driver, read);
    PopupManager::ClosePopup(Popup::Type::OrderDetail);
  }
  toggleGroups();
}

void Quests(Driver& driver, const Stop::Read& read) {
  // One row serves for all quests and ends up showing the last.
  QuestItemUI& row = *NewestWindow().GetAll<QuestItemUI>().at(0);
  for (const auto& quest : QuestController::quests) {
    row.SetData(quest.get());
    driver.Step();
    read(row.node());
  }
}

void DogGreetings(Driver& driver, const Stop::Read& read) {
  for (const StaffSpecData& dog : SpecDataManager::GetStaffSpecDatas()) {
    PopupManager::Get<PopupStaff>().Init(dog.id);
    ReadAtOnce(driver, read);
  }
}

void Dishes(Driver& driver, const Stop::Read& read) {
  // Enough for every recipe to come up.
  constexpr int kDraws = 60;
  for (int draw = 0; draw < kDraws; ++draw) {
    // Put back before each draw, so that none starts from what the one before left there.
    Preferences::SetInt("cook_id_1", 0);
    PopupManager::Get<PopupCooking>().Open();
    ReadAtOnce(driver, read);
  }
}

}  // namespace rows
