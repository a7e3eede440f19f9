/*
 * Groups the rows of the balance data into dialogues by key, in a list shared by the whole class,
 * and starts them on request.
 */
#include "progression/dialogue/DialogueSystem.h"

#include "core/SoundManager.h"
#include "data/spec/SpecDataManager.h"
#include "ui/popup/PopupManager.h"

namespace {

void PlayGreeting(std::string_view talker) {
  if (talker == "director") return;
  const bool unwelcome = talker == "cucumber" || talker == "thief";
  SoundManager::PlaySFX(unwelcome ? "ui_customer_negative" : "ui_customer_positive");
}

}  // namespace

void DialogueSystem::InitializeSystem() {
  // Emptied first, or a second call would add each page again.
  dialogueList.clear();
  for (const DialogueSpecData& row : SpecDataManager::GetDialogueSpecDatas()) {
    std::shared_ptr<Dialogue> dialogue = Find(row.key);
    if (!dialogue) dialogue = dialogueList.emplace_back(std::make_shared<Dialogue>(row.key));
    dialogue->AddPage(row);
  }
}

std::shared_ptr<Dialogue> DialogueSystem::Find(std::string_view key) {
  const auto found = std::ranges::find(dialogueList, key, &Dialogue::key);
  return found == dialogueList.end() ? nullptr : *found;
}

void DialogueSystem::StartDialogue(std::string_view key) {
  // An unknown key leaves Current null, which DialogueModel checks before it turns a page.
  Current = Find(key);
  if (!Current) return;
  // The window opens before Start sends the first page for it to show.
  PopupManager::OpenPopup(Popup::Type::Dialogue);
  Current->Start();
  PlayGreeting(Current->Talker());
}
