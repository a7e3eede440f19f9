/*
 * Fills a popup with the DialogueView; Build must run before Init, which uses the view it creates.
 */
#include "progression/dialogue/PopupDialogue.h"

#include "data/PlayerDataManager.h"
#include "progression/dialogue/DialogueView.h"

void PopupDialogue::Build() { View().Fill().Add<DialogueView>().As(FIELD(dialogueView)).Into(node()); }
void PopupDialogue::Init() { dialogueView->RegisterEvent(); }
bool PopupDialogue::BackBlockingEnabled() const { return GamePlay().tutorialFinished; }
