/*
 * Answers the menu's buttons and the back key. Most handlers first check whether the click may go
 * through, then clear the badge and open a window through PopupManager. Taking a picture is the
 * exception: it runs over several frames, and hides the interface until the sharing sheet reports
 * back.
 */
#include "ui/hud/GameUIManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "progression/events/SeasonalEventPopup.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialModel.h"
#include "services/sharing/ShareSheet.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"
#include "world/facilities/windows/PopupCatnip.h"

// The key is tested before the steps, so tutorial_3 refuses with local_28 at any step, even at 5
// or 6. Outside it, steps 4, 5 and 6 refuse with a text each, and all others pass.
bool GameUIManager::CanProcess() {
  const int step = TutorialModel::lastTutorialStep;
  const char* refusal = nullptr;
  if (TutorialModel::lastTutorialKey == "tutorial_3" || step == 4) {
    refusal = "local_28";
  } else if (step == 5) {
    refusal = "local_29";
  } else if (step == 6) {
    refusal = "local_30";
  }
  if (refusal) ShowAlert(ToLocalizedString(refusal));
  return !refusal;
}

void GameUIManager::OnClickOpenPopupOrder() {
  if (!CanProcess()) return;
  NotificationView::Hide("order");
  PopupManager::OpenPopup(Popup::Type::Order);
}

void GameUIManager::OnClickPromoteFast() {
  if (PopupCatnip::locked) return ShowAlert(ToLocalizedString("ui_alert_wait_catnip"));
  NotificationView::Hide("catnip_boost");
  PopupManager::OpenPopup(Popup::Type::Catnip);
}

void GameUIManager::OnClickAttendance() {
  // The button may have gone stale since it was last updated, for instance once the first week is
  // complete. It is refreshed first, and a click on a button that this hides opens nothing.
  UpdateAttendanceButton();
  if (!buttonAttendance->node().ActiveSelf()) return;
  PopupManager::OpenPopup(Popup::Type::Attendance);
  NotificationView::Hide("attendance");
}

void GameUIManager::OnClickSeasonalEvent() { SeasonalEventPopup::OpenCurrent(); }

void GameUIManager::OnClickScreenShot() {
  if (!screenShotLocked) StartRoutine(ShareScreenShot());
}

Routine GameUIManager::ShareScreenShot() {
  const auto showInterface = [this](bool shown) {
    screenShotLocked = !shown;
    SetCanvasesEnabled(shown);
    GameMain::Instance().fxTouchRoot->SetActive(shown);
  };
  showInterface(false);
  // Hiding takes effect only in a drawn frame, so the picture has to wait for the end of this one.
  co_await WaitEndOfFrame();
  // The callback keeps its own copy of showInterface, as this routine ends before the sheet
  // answers. Until then screenShotLocked turns further clicks away.
  ShareSheet::ShareScreen({}, [showInterface](const ShareSheet::Result&) { showInterface(true); });
}

void GameUIManager::Update() {
  if (Input::GetKeyDown(Key::Back) && GameMain::initialized && GamePlay().tutorialFinished) OnBackKey();
}

// After everything that may open a window in this frame.
void GameUIManager::LateUpdate() { FollowWindowsWithAlert(); }

// One press does one thing: it cancels sharing, or closes the latest window, or offers to leave
// the game. Only the last two also reset the tutorial.
void GameUIManager::OnBackKey() {
  if (ShareSheet::Exists()) return ShareSheet::Instance().Cancel();
  if (PopupManager::IsAnyOpened()) {
    PopupManager::CloseLatest(true);
  } else {
    PopupManager::OpenPopup(Popup::Type::ExitGame);
  }
  tutorialModel->Reset();
  // Walks a copy of the list, so that a Cancel that changes the original cannot upset the loop.
  for (const auto focused = TutorialButton::onTutorials; const auto& target : focused) {
    if (target) target->Cancel();
  }
}
