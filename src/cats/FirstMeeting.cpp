#include "cats/FirstMeeting.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "minigames/MiniGamePanel.h"
#include "shop/catalogue/PopupItemDetail.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"

namespace {

// A reward that was left in the window is pointed out on the Album's button.
void OnCollectedDetailClosed(const std::string& badge) {
  if (NotificationView::IsEnabled(badge)) NotificationView::Show("collection");
}

Routine Introduce(std::string key, std::function<void()> afterwards) {
  // A mini-game is no window, but the card would cover it all the same.
  co_await WaitUntil([] { return !PopupManager::IsAnyOpened() && !MiniGamePanel::IsOpened; });
  if (!GamePlay().tutorialFinished) co_return;

  const std::string badge = "collection_" + key;
  auto& detail = PopupManager::Get<PopupItemDetail>();
  SoundManager::PlaySFX("ui_sfx_positive_2");
  detail.newKey = key;
  detail.OnClosed.ConnectOnce(&detail, [badge, afterwards] {
    OnCollectedDetailClosed(badge);
    if (afterwards) afterwards();
  });
  GameEventManager::Send(UIEvent::OPEN_DECORATION_DETAIL, key);
  NotificationView::Show(badge);
}

}  // namespace

bool MeetCustomer(const std::string& key, std::function<void()> afterwards) {
  if (Player().IsCollectedCustomer(key)) return false;
  Player().AddCollection(key);
  // Not on the visitor, who may have gone home by then.
  GameMain::Instance().StartRoutine(Introduce(key, std::move(afterwards)));
  return true;
}

void MeetCat(int catId) { MeetCustomer(fmt::format("cat_{}", catId)); }
