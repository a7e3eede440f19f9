/*
 * Connects the event bus to the DialogueSystem. A request starts its dialogue at once if the
 * screen is free; otherwise its key joins a queue, which a single routine works off in order.
 */
#include "progression/dialogue/DialogueModel.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/SoundManager.h"
#include "minigames/MiniGamePanel.h"
#include "ui/popup/PopupManager.h"

void DialogueModel::Awake() {
  // The component may wake before or after the game is ready, and is set up once in either case.
  if (GameMain::initialized) return Initialize();
  GameMain::OnGameInitialized.Connect(this, &DialogueModel::Initialize);
}

void DialogueModel::Initialize() {
  GameEventManager::Listen(DialogueEvent::START_DIALOGUE, this, &DialogueModel::OnEventStartDialogue);
  GameEventManager::Listen(DialogueEvent::NEXT, this, &DialogueModel::OnEventNext);
  GameEventManager::Listen(DialogueEvent::END_DIALOGUE, this, &DialogueModel::OnEventEndDialogue);
  DialogueSystem::InitializeSystem();
}

bool DialogueModel::CanStartDialogue() {
  return !PopupManager::IsAnyOpened() && !MiniGamePanel::IsOpened && !GameMain::Instance().IsFadeOn();
}

void DialogueModel::OnEventStartDialogue(const std::string& key) {
  if (CanStartDialogue()) return dialogueSystem.StartDialogue(key);
  reserved.push(key);
  if (!wait.Running()) wait = StartRoutine(WaitForPopupClosed());
}

Routine DialogueModel::WaitForPopupClosed() {
  // A key is popped after its dialogue has been started. An unknown key opens no window, so the
  // next one follows without a wait.
  for (; !reserved.empty(); reserved.pop()) {
    if (!CanStartDialogue()) co_await WaitUntil(CanStartDialogue);
    dialogueSystem.StartDialogue(reserved.front());
  }
}

void DialogueModel::OnEventNext() {
  SoundManager::PlaySFX("ui_dialogue_next");
  if (dialogueSystem.Current) dialogueSystem.Current->Next();
}

void DialogueModel::OnEventEndDialogue() { PopupManager::ClosePopup(Popup::Type::Dialogue); }
