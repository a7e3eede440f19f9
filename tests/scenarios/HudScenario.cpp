/*
 * Checks the layer over the world: badges, alerts, currency counters, arrows and the windows
 * opened from its buttons. Most state is changed through the same static calls and player methods
 * the game offers, and the result is read from the nodes on the canvas. Several tests depend on
 * exact waits, since they look at an animation before and after a chosen moment. Badge state is
 * kept by key and account apart from the views, so a view built later can pick it up.
 */
#include "core/GameConfiguration.h"
#include "data/spec/Options.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/NotificationView.h"
#include "world/WorldCamera.h"
#include "world/pickups/DroppedCurrency.h"

namespace {

using HudScenario = Scenario;

NotificationView& AddBadge(std::string key) {
  // The canvas owns the new node; the caller gets a reference to its view. A second call with the
  // same key builds a second view.
  return *kit::Badge(std::move(key)).Into(Hud().UICanvas->node()).node().Get<NotificationView>();
}

bool Lit(const NotificationView& badge) { return badge.notiIcon->ActiveSelf(); }

TEST_F(HudScenario, BadgesFollowTheirKeyEvenBeforeTheirViewExists) {
  StartPlaying(SavedGame::Rich);
  NotificationView::Show("early");
  NotificationView::Show("withdrawn");
  NotificationView::Hide("withdrawn");
  // The request is remembered, but a key does not count as enabled until a view exists for it.
  EXPECT_FALSE(NotificationView::IsEnabled("early"));

  const NotificationView& early = AddBadge("early");
  EXPECT_TRUE(Lit(early));
  EXPECT_TRUE(NotificationView::IsEnabled("early"));
  EXPECT_FALSE(Lit(AddBadge("withdrawn")));
  EXPECT_FALSE(Lit(AddBadge("early"))) << "a key drives only its first view";

  Wait(1);
  NotificationView::Show("early");
  // A restarted pop-in would begin below full size.
  EXPECT_GE(early.notiIcon->scale.x, 1) << "the dot popped in again";
  NotificationView::Hide("early");
  EXPECT_FALSE(Lit(early));
}

TEST_F(HudScenario, ABadgeOutlastsARestartButBelongsToItsAccount) {
  Earlier([&] {
    StartPlaying(SavedGame::Rich);
    NotificationView::Show("pass");
    NotificationView::Show("unbuilt");
    Wait(0.1);
  });
  StartAgain();
  EXPECT_TRUE(Lit(*Hud().buttonPass->node().GetAll<NotificationView>().at(0)));
  EXPECT_TRUE(Lit(AddBadge("unbuilt")));

  NotificationView::Show("private");
  // The key was lit under the former account, so a view built after the switch must stay dark.
  PlayerDataManager::SetUID(PlayerDataManager::UID + 1);
  EXPECT_FALSE(Lit(AddBadge("private")));
}

TEST_F(HudScenario, TheSameAlertIsNotRepeatedUntilItHasFaded) {
  StartPlaying(SavedGame::Rich);
  GameUIManager::ShowAlert("One");
  Wait(2);
  // The repeat comes at 2 seconds and the check at 3.1. An alert started afresh at 2 would still
  // be visible, so its absence shows that the repeat was ignored.
  GameUIManager::ShowAlert("One");
  Wait(1.1);
  EXPECT_FALSE(Shown("alertText"));

  GameUIManager::ShowAlert("One");
  Wait(2.5);
  EXPECT_EQ(TextOf("alertText"), "One");
  // Two starts 2.5 seconds after One and is read at 3.4, when One would already have faded.
  GameUIManager::ShowAlert("Two");
  Wait(0.9);
  EXPECT_EQ(TextOf("alertText"), "Two") << "the first one's fade took the second with it";
}

TEST_F(HudScenario, HeartsCountUpToTheLatestTotalAndTheOthersChangeAtOnce) {
  StartPlaying(SavedGame::Rich);
  Player().AddCurrency(CurrencyType::Heart, 5000);
  Wait(0.15);
  // The second sum arrives while the first is still being counted, so the counter has to change
  // its target and end 10,000 higher, not 5,000.
  Player().AddCurrency(CurrencyType::Heart, 5000);
  Player().AddCurrency(CurrencyType::Clam, 7);
  EXPECT_EQ(Hud().clamUI->text(), N0(Player().Clam()));
  EXPECT_NE(Hud().heartUI->text(), N0(Player().Heart()));
  Wait(0.3);
  EXPECT_EQ(Hud().heartUI->text(), N0(Player().Heart()));
}

TEST_F(HudScenario, ArrowsLeadToEachScreenAndOnlyBackFromIt) {
  StartPlaying(SavedGame::Rich);
  const std::array arrows{"buttonTop", "buttonLeft", "buttonDown", "buttonRight"};
  const std::array<std::pair<int, int>, 4> screens{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
  for (size_t way = 0; way < arrows.size(); ++way) {
    // The arrows are listed in order around the screen, so the opposite one is two places on:
    // buttonRight is 3, and (3 + 2) % 4 gives 1, buttonLeft.
    const size_t back = (way + 2) % arrows.size();
    Tap(arrows[way]);
    Wait(1);
    EXPECT_EQ(std::pair(WorldCamera::X, WorldCamera::Y), screens[way]);
    for (size_t other = 0; other < arrows.size(); ++other)
      EXPECT_EQ(Shown(arrows[other]), other == back) << arrows[way];
    Tap(arrows[back]);
    Wait(1);
  }
}

// The counters lie over the world, so what lies under them cannot be tapped or dragged through them.
TEST_F(HudScenario, ATapOnTheCountersOpensNothingAndReachesNothingBehindThem) {
  StartPlaying(SavedGame::Rich);
  for (Node* counter : {Hud().footPrintUIRoot, Hud().hertUIRoot}) {
    const Vec2 onScreen = Screen::FromCanvas(counter->WorldPosition());
    // The heart is placed at the world point that lies exactly behind the counter, so a tap that
    // got through would press it.
    DroppedCurrency& behind =
        DroppedCurrency::Drop(CurrencyType::Heart, 1, Camera::Main()->ScreenToWorld(onScreen), nullptr, false);
    Wait(0.2);
    Tap(Screen::ToWindow(onScreen));
    // A swipe to the right that reached the world would move the camera to X -1.
    Swipe(Screen::ToWindow(onScreen), Screen::ToWindow(onScreen + Vec2{400, 0}));
    Wait(1);
    EXPECT_FALSE(behind.pressed) << counter->name;
    EXPECT_FALSE(PopupManager::IsAnyOpened());
    EXPECT_EQ(WorldCamera::X, 0);
  }
}

TEST_F(HudScenario, QuestsOpenOnceWithEnoughPawPrints) {
  StartPlaying();
  ASSERT_FALSE(Shown("buttonQuest"));
  // Stops one short of the threshold: with 50 needed and 10 held, 39 are added, and the next
  // single paw print opens the quests.
  Player().AddCurrency(CurrencyType::FootPrint, OptionInt("MIN_FOOT_QUEST") - Player().FootPrint() - 1);
  EXPECT_FALSE(Shown("buttonQuest"));
  Player().AddCurrency(CurrencyType::FootPrint, 1);
  EXPECT_TRUE(Hud().buttonQuest->node().ActiveSelf());
  EXPECT_TRUE(NotificationView::IsEnabled("quest"));
  Until("PopupDialogue");

  NotificationView::Hide("quest");
  // The badge is lit when the threshold is crossed, not by each later paw print above it.
  Player().AddCurrency(CurrencyType::FootPrint, 1);
  EXPECT_FALSE(NotificationView::IsEnabled("quest"));
}

TEST_F(HudScenario, TheNewsClearsItsBadgeRemembersItsTabAndOpensTheLink) {
  StartPlaying(SavedGame::Rich);
  NotificationView::Show("notice");
  Tap("buttonNotice");
  EXPECT_FALSE(NotificationView::IsEnabled("notice"));
  Tap("PopupNotice/tab1");
  Tap("PopupNotice/buttonClose");
  // Opened again, the window must return to the tab chosen before, whose page is pageTips.
  Tap("buttonNotice");
  Tap("buttonLink");
  EXPECT_TRUE(Shown("pageTips"));
  EXPECT_FALSE(Shown("pageWelcome"));
  EXPECT_EQ(driver().openedLinks(), std::vector{GameConfiguration::GlobalSetting::SocialURL});
}

TEST_F(HudScenario, ASecondRewardReplacesTheFirstInTheOpenWindow) {
  StartPlaying(SavedGame::Rich);
  PopupReward::Show(CurrencyType::Jewel, 5);
  const PopupReward& window = PopupReward::Show({}, PopupReward::AmountText(CurrencyType::Heart, 1200));
  EXPECT_EQ(window.content->text(), "You got 1,200 hearts!");
  EXPECT_EQ(window.icon->node().RequestedSize(), (Vec2{243, 276}));
  // One acceptance must leave nothing open, which would fail if the second call had stacked
  // another window.
  AcceptReward();
  EXPECT_FALSE(PopupManager::IsAnyOpened());
}

}  // namespace
