/*
 * Checks how dialogues are shown and how the guide leads the player from task to task. Dialogues
 * are requested by event, wait while another window is open and then play in turn; the guide
 * button uses them to explain a task, and pays once the task is done. The tests follow this
 * through the guide index, the guide notification and the hearts, which must move at the right
 * step and not before.
 */
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/spec/SpecDataManager.h"
#include "progression/dialogue/Dialogue.h"
#include "progression/dialogue/DialogueSystem.h"
#include "progression/guide/Guide.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"

namespace {

class DialogueScenario : public Scenario {
 protected:
  void StartAtGuide(int index) {
    StartPlaying([index](PlayerData& player) {
      SavedGame::Rich(player);
      player.gamePlayData.guideIndex = index;
    });
  }

  static void Ask(const std::string& key) { GameEventManager::Send(DialogueEvent::START_DIALOGUE, key); }

  // Waits for the dialogue to open and then follows it until the driver finds nothing more to
  // follow. The caller must have caused a dialogue, or the wait runs out.
  void HearOut() {
    Until("PopupDialogue");
    while (driver().FollowTutorial()) {
    }
  }

  void Promote(int presses) {
    for (int press = 0; press < presses; ++press) Tap("buttonPromote");
  }
};

TEST_F(DialogueScenario, ATapCompletesThePageAndOnlyTheNextOneTurnsIt) {
  StartPlaying(SavedGame::Rich);
  Ask("foot_tutorial");
  const auto dialogue = DialogueSystem::Find("foot_tutorial");
  Wait(0.1);
  // A tenth of a second in, the text is still being written out, so the shown part differs from
  // the whole.
  EXPECT_NE(TextOf("PopupDialogue/content"), dialogue->Content());

  // A slow finger: the text is complete before it lifts.
  Swipe({270, 400}, {270, 400}, 0.2);
  EXPECT_EQ(dialogue->page, 1);
  EXPECT_EQ(TextOf("PopupDialogue/content"), dialogue->Content());
  Tap({270, 400});
  EXPECT_EQ(dialogue->page, 2);
}

TEST_F(DialogueScenario, DialoguesWaitForWindowsAndPlayInTheOrderAsked) {
  StartPlaying(SavedGame::Rich);
  std::vector<std::string> ended;
  // The listener collects the keys in the order the dialogues end, which shows both the order and
  // that none was played twice.
  GameEventManager::Listen(DialogueEvent::END_DIALOGUE, &Hud(),
                           [&](const std::shared_ptr<Dialogue>& dialogue) { ended.push_back(dialogue->key); });
  Tap("buttonOrder");
  // The middle key has no dialogue. It must be dropped without holding up the one after it.
  for (const char* key : {"foot_tutorial", "no_such_dialogue", "backpack_tutorial_1"}) Ask(key);
  Wait(1);
  EXPECT_FALSE(Shown("PopupDialogue"));
  // Closing the catalogue is what lets the waiting dialogues begin.
  Back();
  HearOut();
  EXPECT_EQ(ended, (std::vector<std::string>{"foot_tutorial", "backpack_tutorial_1"}));
}

TEST_F(DialogueScenario, ALastPageOpensOnlyAWindowThatExists) {
  StartPlaying(SavedGame::Rich);
  // Settings comes last because its window stays open, and IsAnyOpened would then be true for a
  // case that followed.
  for (const auto& [window, opens] : {std::pair{"NoSuchWindow", false}, {"", false}, {"Settings", true}}) {
    const DialogueSpecData page{
        .key = "test", .page = 1, .talker = "director", .dialogue_event = "OPEN_POPUP", .dialogue_event_param = window};
    const auto dialogue = std::make_shared<Dialogue>("test");
    dialogue->AddPage(page);
    // With a single page, one step reaches the last page, so the end and the page's event come
    // together.
    dialogue->Next();
    EXPECT_TRUE(dialogue->end) << window;
    EXPECT_EQ(PopupManager::IsAnyOpened(), opens) << window;
  }
}

TEST_F(DialogueScenario, EveryPageHasItsPlaceholdersFilled) {
  StartPlaying(SavedGame::Rich);
  for (const DialogueSpecData& row : SpecDataManager::GetDialogueSpecDatas()) {
    Dialogue dialogue(row.key);
    // Each row becomes a dialogue of its own, so its text can be read without paging through the
    // others. A brace left in it is a placeholder nobody filled.
    dialogue.AddPage(row);
    EXPECT_EQ(dialogue.Content().find('{'), std::string::npos) << row.content_key;
  }
}

TEST_F(DialogueScenario, AGuideShowsItsItemPaysOnceAndTellsTheNextTask) {
  StartAtGuide(1);
  // The first guide has only something to say: hearing it out moves the index from 1 to 2.
  Tap("buttonGuide");
  HearOut();
  EXPECT_EQ(GamePlay().guideIndex, 2);
  EXPECT_TRUE(NotificationView::IsEnabled("guide"));

  int64_t hearts = Player().Heart();
  // The second guide asks for a purchase. Its dialogue ends at the item's window and pays nothing
  // yet; the notification comes on with the purchase.
  Tap("buttonGuide");
  HearOut();
  EXPECT_EQ(Player().Heart(), hearts);
  EXPECT_FALSE(NotificationView::IsEnabled("guide"));
  Tap("PopupItemDetail/buttonBuy");
  EXPECT_TRUE(NotificationView::IsEnabled("guide"));
  while (PopupManager::IsAnyOpened()) Back();

  // Read again after the purchase, so that the price does not mix with the reward of 80.
  hearts = Player().Heart();
  Tap("buttonGuide");
  Until("PopupReward");
  EXPECT_EQ(Player().Heart(), hearts + 80);
  EXPECT_EQ(GamePlay().guideIndex, 3);
  EXPECT_FALSE(Shown("PopupDialogue"));
  // The next guide's dialogue has been waiting behind the reward window and starts when that
  // closes.
  Back();
  HearOut();
  EXPECT_TRUE(Shown("PopupItemDetail"));
  EXPECT_EQ(Player().Heart(), hearts + 80);
}

TEST_F(DialogueScenario, EverySeventhPromotePressCallsACatAndCountsForTheGuide) {
  StartAtGuide(4);
  int called = 0;
  GameEventManager::Listen(WorldEvent::SPAWN_CUSTOMER, &Hud(),
                           [&](const std::string& by) { called += by == "promote"; });
  // Seven presses fill the gauge: after six it stands at 6/7 and no cat has been called, and the
  // seventh calls one and hides the gauge.
  Promote(6);
  EXPECT_FLOAT_EQ(Hud().promoteGauge->fillAmount, 6.f / 7);
  EXPECT_EQ(called, 0);
  Promote(1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Shown("promoteGaugeRoot"));
  EXPECT_FALSE(NotificationView::IsEnabled("guide"));

  Promote(7);
  // Calls are counted here, not presses: 14 presses make 2. The guide was not content with one
  // call but is with two.
  EXPECT_EQ(GamePlay().dailyCatnipCount, 2);
  EXPECT_TRUE(NotificationView::IsEnabled("guide"));
  Tap("buttonGuide");
  EXPECT_EQ(GamePlay().guideIndex, 5);
  // Collecting the reward sets the guide's own count back to zero.
  EXPECT_EQ(Guide::Promotions(), 0);
}

TEST_F(DialogueScenario, TheWholeGuideCanBeWorkedThroughAndThenItsButtonGoes) {
  StartPlaying([](PlayerData& player) {
    SavedGame::Furnished(player);
    player.gamePlayData.guideIndex = 1;
    // This mark is kept in the preferences and not in the player data, so the edit has to remove
    // it separately.
    Preferences::DeleteKey("guide_finished");
  });
  for (int index = 1; index <= OptionInt("MAX_GUIDE_INDEX"); ++index) {
    // A guide may need one tap to explain and another to collect. If three tries bring no
    // progress, the assertion below ends the test instead of looping on.
    for (int tries = 0; tries < 3 && GamePlay().guideIndex == index; ++tries) {
      Preferences::SetInt("catnip_guide_count", 1000);
      Tap("buttonGuide");
      while (PopupManager::IsAnyOpened()) {
        // Dialogues are followed to their end, and Back closes whatever other window is left.
        if (!driver().FollowTutorial()) Back();
      }
    }
    // Greater, not equal: a guide that jumps ahead is accepted, and the index it skipped passes
    // without a tap.
    ASSERT_GT(GamePlay().guideIndex, index);
  }
  Tap("buttonGuide");
  HearOut();
  EXPECT_FALSE(Shown("buttonGuide"));
}

}  // namespace
