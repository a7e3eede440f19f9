#include "ui/popup/PopupPreparer.h"

#include "core/GameMain.h"
#include "engine/render/Stage.h"
#include "ui/popup/PopupManager.h"

namespace {

// The first moments of play load the house itself.
constexpr double kSettlingSeconds = 2;

}  // namespace

Routine PopupPreparer::Prepare() {
  co_await WaitUntil([] { return GameMain::initialized; });
  co_await WaitSeconds(kSettlingSeconds);
  LoadingShare::Share(true);
  for (const Popup::Type type : kWindows) {
    co_await WaitUntil([] { return !PopupManager::IsAnyOpened(); });
    if (Popup* popup = PopupManager::GetPopup(type)) popup->Prepare();
    co_await NextFrame();
  }
  // Then what their first frames show, in the time that frames of the house leave.
  for (const Popup::Type type : kWindows) {
    Popup* popup = PopupManager::FindCreated(type);
    if (!popup) continue;
    Stage::ReadyAhead(&popup->node());
    do {
      co_await NextFrame();
    } while (!popup->IsOpen() && !Stage::ReadiedAhead());
  }
  Stage::ReadyAhead(nullptr);
  done = true;
}
