/*
 * Runs the promote button and the guide, which share the promotions counted in Guide. Presses fill
 * a gauge until one calls a customer, and that may complete the guide's current task. A finished
 * task only raises the guide's badge; the reward and the step to the next task wait for
 * OnClickGuide. With the task still open, the same click repeats its dialogue.
 */
#include "ui/hud/GameUIManager.h"
#include "core/GameEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "progression/guide/Guide.h"
#include "services/AppEventManager.h"
#include "shop/catalogue/LineItem.h"
#include "shop/catalogue/PopupItemDetail.h"
#include "ui/hud/PromoteEffect.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/NotificationView.h"

namespace {

constexpr Vec2 kPromoteEffectOffset{0, 1 / Screen::kArtUnit};

void TellCurrentGuide() { GameEventManager::Send(DialogueEvent::START_DIALOGUE, Guide::DialogueKey()); }

bool UpdateGuideIndex() {
  if (!Guide::IsTaskDone()) return false;
  GamePlay().AddGuideIndex();
  return true;
}

// The first row with the key decides, and a key without a row is worth 0 hearts.
int64_t RewardOf(const std::string& guideKey) {
  const auto& rows = SpecDataManager::GetDialogueSpecDatas();
  const auto first = std::ranges::find(rows, guideKey, &DialogueSpecData::key);
  return first == rows.end() ? 0 : first->dialogue_event_reward_heart;
}

}  // namespace

void GameUIManager::InitializeGuide() {
  // Selects and clicks the row of the item that the event names; a key without a row is ignored.
  const auto showItem = [this](const std::string& key) {
    LineItem* row = LineItem::Find(key);
    if (!row) return;
    row->UpdateSelected();
    row->OnClickItem();
    // The window forgets the check after the next purchase; wearing another level in between must not use it up.
    PopupManager::Get<PopupItemDetail>().OnEventPositive.Connect(this, &GameUIManager::CheckGuideCompleted);
  };
  for (const auto event : {UIEvent::OPEN_DECORATION_DETAIL, UIEvent::OPEN_TOOL_DETAIL, UIEvent::OPEN_STAFF_DETAIL}) {
    GameEventManager::Listen(event, this, showItem);
  }
}

void GameUIManager::OnClickPromote() {
  if (!CanProcess()) return;
  // With a press count of 6, presses one to six fill the gauge to 1/7 up to 6/7. The seventh
  // passes the limit and resets the count to 0, which empties and hides the gauge below.
  if (++promoteButtonCount > PROMOTE_PRESS_COUNT) {
    promoteButtonCount = 0;
    GameEventManager::Send(WorldEvent::SPAWN_CUSTOMER, "promote");
    CorePool().Spawn<PromoteEffect>("FXPromote", *FXRoot, buttonPromote->Position() + kPromoteEffectOffset);
    GamePlay().AddDailyCatnipCount(1);
    GamePlay().AddCumulativeCatnipCount(1);
    Guide::CountPromotion();
    CheckGuideCompleted();
  }
  promoteGauge->fillAmount = static_cast<float>(promoteButtonCount) / (PROMOTE_PRESS_COUNT + 1);
  promoteGaugeRoot->SetActive(promoteButtonCount != 0);
}

bool GameUIManager::GuideIsThrough() { return GamePlay().guideIndex > OptionInt("MAX_GUIDE_INDEX"); }

void GameUIManager::CheckGuideCompleted() {
  if (GamePlay().guideIndex < OptionInt("MAX_GUIDE_INDEX") && Guide::IsTaskDone()) NotificationView::Show("guide");
}

void GameUIManager::OnClickGuide() {
  if (GuideIsThrough()) {
    if (Player().LogFirstTime("guide_finished"))
      GameEventManager::Send(DialogueEvent::START_DIALOGUE, "guide_finished");
    return buttonGuide->SetActive(false);
  }
  // Read before UpdateGuideIndex moves the index, so that the reward belongs to the task just
  // finished and not to the next one.
  const int64_t reward = RewardOf(Guide::DialogueKey());
  if (!UpdateGuideIndex()) return TellCurrentGuide();

  AppEventManager::CompleteGuide();
  Guide::ResetPromotions();
  Player().AddCurrency(CurrencyType::Heart, reward);
  // The next task's dialogue waits until the reward window has closed; ConnectOnce keeps it from
  // starting again at a later closing.
  PopupReward::Show({}, PopupReward::AmountText(CurrencyType::Heart, reward))
      .OnClosed.ConnectOnce(this, TellCurrentGuide);
}
