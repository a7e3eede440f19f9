#include "progression/dialogue/PopupDialogue.h"

#include "data/PlayerDataManager.h"

void PopupDialogue::Build() {}
void PopupDialogue::Init() {}
bool PopupDialogue::BackBlockingEnabled() const { return GamePlay().tutorialFinished; }
