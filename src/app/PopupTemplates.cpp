#include "app/PopupTemplates.h"

#include "progression/dialogue/PopupDialogue.h"
#include "ui/popup/PopupCommon.h"
#include "ui/popup/PopupManager.h"

#define ADD(Class) manager.AddTemplate<Class>(#Class)

void AddPopupTemplates(PopupManager& manager) {
  ADD(PopupCommon);
  ADD(PopupAsk);
  ADD(PopupDialogue);
}
