/*
 * Exercises places and equipment: unlocking the garden and beach, charging the lab's machines,
 * refilling tables and scratchers, collecting from the desks, calling cats with catnip and
 * cleaning up. The tests shorten intervals and alter prices by writing to the balance options,
 * then compare saved counts with what the windows and icons show. Recharge times are kept as
 * moments of the server clock, so they are checked in three ways: while playing, after time in the
 * background and after a restart. Props must be in view to be tapped, so the tests move to their
 * place first.
 */
#include "cats/CustomerSpawner.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/util/Utils.h"
#include "data/Counting.h"
#include "data/spec/SpecDataManager.h"
#include "progression/guide/Guide.h"
#include "staff/rats/Employee.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"
#include "world/WorldCamera.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/trash/TrashController.h"

namespace {

class FacilitiesScenario : public Scenario {
 protected:
  // Rich, with the first level of every desk and facility, and no dog to tidy up.
  void StartEquipped(const SavedGame::Edit& edit = {}) {
    // The equipment is added on top of the rich player and before the test's own edit, which can
    // therefore empty a table or change a count last.
    StartPlaying([&](PlayerData& player) {
      SavedGame::Rich(player);
      player.gamePlayData.gardenUnlocked = player.gamePlayData.beachUnlocked = true;
      for (const char* id : {"4", "5", "10", "14", "15", "16", "17", "26"}) {
        // Owning and equipping are separate lists; a prop needs its entry in both to stand in the
        // world.
        player.purchasedDecorationDataList.push_back({id, 1});
        player.equippedDecorationDataList.push_back({id, 1});
      }
      if (edit) edit(player);
    });
  }

  // The pause lets the camera arrive, since what is tapped next lies in the new place.
  void Go(std::string_view arrow) {
    Tap(arrow);
    Wait(1.5);
  }

  // The prop has to be in view already. The button is the same whether a charge is left or the
  // offer takes its place, so this also serves for a second use.
  void UseCharge(const std::string& prop, const std::string& window) {
    Tap(prop);
    Tap(window + "/button");
    UntilGone(window);
  }

  static void SetOption(const std::string& key, float value) { SpecDataManager::Options[key] = value; }
};

TEST_F(FacilitiesScenario, UnlockingAPlaceTakesHeartsKeepsPawPrintsAndBringsADog) {
  StartPlaying([](PlayerData& player) { player.accumulatedFootPrint = 20; });
  // The fraction is dropped both in the text and in the price: it reads 1,500, and exactly 1500
  // hearts are enough below.
  SetOption("GARDEN_UNLOCK_HEART", 1500.9f);
  Go("buttonLeft");
  EXPECT_EQ(TextOf("garden/needHeartText"), "1,500");
  Tap("garden/buttonUnlock");
  // Paw prints are checked before hearts. With 20 needed and 20 owned that check passes, and the
  // next tap reports the hearts.
  EXPECT_EQ(Hud().Alert(), Localized("ui_alert_need_foot"));
  SetOption("GARDEN_UNLOCK_FOOT", 20);
  Tap("garden/buttonUnlock");
  EXPECT_EQ(Hud().Alert(), Localized("ui_alert_need_heart"));
  EXPECT_FALSE(Player().IsStaffExist(6));
  EXPECT_FALSE(Shown("buttonBackpack"));

  const int64_t pawPrints = Player().FootPrint();
  // Adds the difference, so the player has exactly the price whatever was there before.
  Player().AddCurrency(CurrencyType::Heart, 1500 - Player().Heart());
  Tap("garden/buttonUnlock");
  EXPECT_TRUE(Player().GardenUnlocked());
  EXPECT_EQ(Player().Heart(), 0);
  ASSERT_TRUE(Player().IsStaffExist(6));
  // The paw prints are a condition and not a payment: they grow by those of the new dog.
  EXPECT_EQ(Player().FootPrint(), pawPrints + Player().GetStaff(6)->Foot());
  EXPECT_FALSE(Shown("buttonUnlock"));
  EXPECT_TRUE(Shown("buttonBackpack"));
  Until("PopupDialogue");
}

TEST_F(FacilitiesScenario, TheBeachShowsClamsButNoBackpackWithoutTheGarden) {
  StartPlaying(SavedGame::Rich);
  EXPECT_FALSE(Shown("clamUIRoot"));
  Go("buttonDown");
  Tap("beach/buttonUnlock");
  Wait(1);
  EXPECT_TRUE(Player().BeachUnlocked() && Player().IsStaffExist(12));
  EXPECT_FALSE(PopupManager::IsAnyOpened()) << "the dog has been met before";
  EXPECT_TRUE(NotificationView::IsEnabled("order"));
  EXPECT_TRUE(Shown("clamUIRoot"));
  EXPECT_FALSE(Shown("buttonBackpack"));
  Go("buttonTop");
  // The clam total belongs to the beach view and disappears on the way back, although the beach
  // stays unlocked.
  EXPECT_FALSE(Shown("clamUIRoot"));
}

TEST_F(FacilitiesScenario, ALockedPlaceTakesNoTapButLetsTheWorldBeSwipedFromIt) {
  StartPlaying(SavedGame::Rich);
  struct Case {
    const char* place;
    std::pair<Vec2, Vec2> there, back;
    // On the card, and where the world shows round it: the restaurant's roof stands out above the beach's card.
    std::vector<Vec2> taps;
  };
  const Case kCases[] = {
      {"beach", {{270, 700}, {270, 250}}, {{270, 450}, {270, 900}}, {{420, 340}, {450, 255}, {270, 800}}},
      {"garden", {{20, 500}, {520, 500}}, {{500, 400}, {50, 400}}, {{270, 400}, {120, 250}, {80, 790}}},
  };
  // Each round swipes to the locked place, taps on and around its card, and swipes back. A finger
  // moving up from 700 to 250 leads down to the beach, and one moving right from 20 to 520 leads
  // to the garden on the left. The camera must end at 0, 0 again for the next round.
  for (const Case& place : kCases) {
    SCOPED_TRACE(place.place);
    Swipe(place.there.first, place.there.second);
    Wait(1.5);
    ASSERT_TRUE(Shown(std::string(place.place) + "/buttonUnlock"));
    for (const Vec2 point : place.taps) {
      Tap(point);
      Wait(0.5);
      EXPECT_FALSE(PopupManager::IsAnyOpened()) << point.x << ", " << point.y;
      while (PopupManager::IsAnyOpened()) Back();
    }
    Swipe(place.back.first, place.back.second);
    Wait(1.5);
    EXPECT_EQ(std::pair(WorldCamera::X, WorldCamera::Y), std::pair(0, 0));
  }

  Go("buttonDown");
  Tap("beach/buttonUnlock");
  Wait(1);
  while (PopupManager::IsAnyOpened()) Back();
  // The same point gave nothing while the beach was locked. Now it opens the cooking window, which
  // shows that the lock was what held the tap back.
  Tap({450, 255});
  Until("PopupCooking");
}

TEST_F(FacilitiesScenario, EachChargeGivesItsBoost) {
  StartEquipped();
  // More fever than the desk gives, so the result of 600 shows that the desk sets the time and
  // does not add to it, which would make 1500.
  Employee::feverTime = 900;
  // The dog is sent to rest for an hour; after the three charges that rest must be over.
  Player().GetStaff(1)->TakeRest(3600);
  Go("buttonRight");
  UseCharge("prop_15", "PopupPaperDesk");
  EXPECT_NEAR(Employee::feverTime, 600, 2);
  UseCharge("prop_17", "PopupRefrigerator");
  UseCharge("prop_16", "PopupFlowerbed");
  Until("lab/feverIcon");
  Until("lab/catnipFeverIcon");
  EXPECT_FALSE(Player().GetStaff(1)->IsInRest());
  for (const std::string prop : {"prop_15", "prop_16", "prop_17"}) EXPECT_TRUE(Shown(prop + "/iconRoot")) << prop;

  // The offer starts the boost anew and leaves the recharge alone.
  const Moment recharged = GamePlay().flowerBedChargeTimeStr;
  // After 20 seconds the old boost would be down to about 580. A value near 600 means it was
  // started anew, and one near 1180 would mean it was added on.
  Wait(20);
  UseCharge("prop_16", "PopupFlowerbed");
  EXPECT_NEAR((CustomerSpawner::SpawnBoostTime - GameMain::ServerDateTime()).TotalSeconds(), 600, 2);
  EXPECT_EQ(GamePlay().flowerBedChargeTimeStr, recharged);
  EXPECT_EQ(GamePlay().flowerBedCount, 0);
}

TEST_F(FacilitiesScenario, AChargeReturnsWithItsWindowOpenOrShutAndAfterTheBackground) {
  StartEquipped();
  SetOption("INTERACT_INTERVAL_PAPER_DESK", 8);
  Go("buttonRight");
  for (const bool open : {true, false}) {
    UseCharge("prop_15", "PopupPaperDesk");
    // Opened again in the first round only, so the same recharge is watched once with its window
    // and once without.
    if (open) Tap("prop_15");
    Wait(4);
    EXPECT_EQ(GamePlay().paperDeskCount, 0);
    EXPECT_EQ(Shown("adIconRect"), open);
    // 4 and 6 seconds together pass the interval of 8, so the charge is back. The check after the
    // first 4 comes before it.
    Wait(6);
    EXPECT_EQ(GamePlay().paperDeskCount, 1);
    EXPECT_FALSE(Shown("prop_15/iconRoot") || Shown("timeTextRect") || Shown("adIconRect"));
    if (open) Tap("PopupPaperDesk/buttonClose");
  }

  // 25 hours, 3 minutes and 30 seconds. The text counts hours within a day, so 25 becomes 01 and
  // the minutes still read 03 a moment later.
  SetOption("INTERACT_INTERVAL_PAPER_DESK", 25 * 3600 + 3 * 60 + 30);
  UseCharge("prop_15", "PopupPaperDesk");
  Tap("prop_15");
  EXPECT_TRUE(TextOf("remainedTimeForUse").starts_with("Recharged in 01:03:")) << "whole days are dropped";
  Away(26 * 3600);
  Until([] { return GamePlay().paperDeskCount == 1; }, 3);
}

TEST_F(FacilitiesScenario, TimersGoOnOverARestart) {
  Earlier([&] {
    StartEquipped([](PlayerData& player) { player.gamePlayData.foodTableCount = 0; });
    Tap("prop_10");
    Tap("normalButton");
    Go("buttonRight");
    UseCharge("prop_16", "PopupFlowerbed");
    UseCharge("prop_17", "PopupRefrigerator");
    Wait(2);
  });
  // After two hours the food table and the flowerbed are back but the refrigerator is not. One
  // more hour in the background completes it.
  StartAgain(2 * 3600);
  EXPECT_EQ(GamePlay().foodTableCount, OptionInt("DEFAULT_FOOD_TABLE_COUNT"));
  EXPECT_EQ(GamePlay().flowerBedCount, 1);
  EXPECT_EQ(GamePlay().refrigeratorCount, 0);
  Away(3600);
  Until([] { return GamePlay().refrigeratorCount == 1; }, 3);
}

TEST_F(FacilitiesScenario, EmptyFacilitiesRefillAfterAWaitOrAtOnce) {
  StartEquipped(
      [](PlayerData& player) { player.gamePlayData.foodTableCount = player.gamePlayData.scratcherCount = 0; });
  SetOption("INTERACT_INTERVAL_FOOD_TABLE", 8);
  // The count is cut to a whole number: 5.9 refills the table to 5.
  SetOption("DEFAULT_FOOD_TABLE_COUNT", 5.9f);
  Tap("prop_10/iconRoot");
  Tap("normalButton");
  Tap("prop_10");
  Until("timeTextRect");
  EXPECT_FALSE(Shown("normalButton"));
  // The table refills while its window is open, and the icon over the prop goes as soon as it
  // does.
  UntilGone("prop_10/iconRoot", 10);
  EXPECT_EQ(GamePlay().foodTableCount, 5);
  Tap("PopupFoodTable/buttonClose");

  Tap("prop_5");
  Tap("normalButton");
  Tap("prop_5");
  // The offer ends the cleaning at once: the count is full, and both the flag and the start time
  // are cleared. A full prop then no longer takes a tap.
  Tap("adButton");
  EXPECT_EQ(GamePlay().scratcherCount, OptionInt("DEFAULT_SCRATCHER_COUNT"));
  EXPECT_FALSE(GamePlay().scratcherInCleaning || GamePlay().scratcherCleaningTimeStr);
  EXPECT_FALSE(CanTap("prop_5") || CanTap("prop_10"));
}

TEST_F(FacilitiesScenario, DesksGatherByTheMinuteAndPayFromTheirThreshold) {
  StartEquipped();
  // Just too little for the desk to pay: the window shows its disabled side. After the minute's
  // addition the notice must be there.
  Player().playerData.inFront = 499;
  Player().ResetInfrontClamAmount();
  SetOption("INFRONT_CLAM_TOTAL_MIN", 0.5f);
  Tap("prop_4");
  Until("groupDisabled");
  EXPECT_FALSE(Shown("groupEnabled") || Shown("prop_4/notice"));
  Wait(60);
  // A minute adds the capacity divided by the minutes it takes to fill, without the fraction. A
  // capacity of 6000 over 60 minutes would give 100 and a pile of 599.
  const int64_t pile = 499 + Player().Capacity() / OptionInt("INFRONT_TOTAL_MIN");
  EXPECT_EQ(Player().InFront(), pile);
  Away(600);
  EXPECT_EQ(Player().InFrontClam(), 0) << "a filling time below a minute adds nothing";
  Tap("PopupFrontDesk/buttonClose");

  Tap("prop_4/notice");
  // Worked out before the tap, because collecting empties the pile it is based on.
  const int64_t expected = Player().Heart() + 2 * Player().InFront();
  Tap("buttonDouble");
  EXPECT_EQ(Player().Heart(), expected);
  EXPECT_EQ(Player().InFront(), 0);
  EXPECT_FALSE(Shown("prop_4/notice"));
  Until("PopupReward");
  Back();

  Player().AddInFrontClamAmount(10);
  const int64_t clams = Player().Clam();
  Go("buttonDown");
  Tap("prop_26");
  Tap("buttonCollect");
  EXPECT_EQ(Player().Clam(), clams + 10);
  EXPECT_EQ(TextOf("PopupReward/content"), Localized("reward_clam", 10));
}

TEST_F(FacilitiesScenario, CatnipCallsCatsAndComesBackAllAtOnce) {
  StartEquipped();
  // Five cats at one a second fit into the 10 seconds that each boost below waits, so no two
  // boosts overlap.
  SetOption("CATNIP_BOOST_CNT", 5);
  int called = 0;
  GameEventManager::Listen(WorldEvent::SPAWN_CUSTOMER, &Hud(),
                           [&](const std::string& how) { called += how == "promote"; });
  const auto boost = [&](std::string_view button) {
    Tap("buttonPromoteFast");
    Tap(button);
    // The second tap comes while the cats are still being called and must be refused.
    Tap("buttonPromoteFast");
    EXPECT_EQ(Hud().Alert(), Localized("ui_alert_wait_catnip"));
    Wait(10);
  };
  boost("normalButton");
  EXPECT_EQ(called, 5);
  const Moment firstUse = GamePlay().catnipBoostTimeStr;
  for (const char* button : {"normalButton", "normalButton", "adButton"}) boost(button);
  EXPECT_EQ(GamePlay().catnipBoostCount, 0);
  // Later uses do not move the start time. The recharge therefore counts from the first use and
  // brings the whole stock back together.
  EXPECT_EQ(GamePlay().catnipBoostTimeStr, firstUse);
  // Four uses make 120, so each counts as 30 towards this total although it called only five cats.
  EXPECT_EQ(GamePlay().cumulativeCatnipCount, 120);
  EXPECT_EQ(Guide::Promotions(), 120);

  // An hour and a half is shown as 2 hours, 45 minutes as 45, and a time already past as a full
  // stock of 3 out of 3.
  const std::pair<float, std::string> cases[] = {{90 * 60, Localized("catnip_charge_remained_time_3", 2)},
                                                 {45 * 60, Localized("catnip_charge_remained_time_4", 45)},
                                                 {-10, Localized("popup_catnip_2", 3, 3)}};
  for (const auto& [secondsLeft, text] : cases) {
    // The start is placed so that the recharge ends at the wanted time plus 5 seconds. That slack
    // keeps 45 minutes from becoming 44 while the window opens; for -10 the end still lies 5
    // seconds in the past.
    GamePlay().catnipBoostTimeStr =
        GameMain::ServerDateTime().AddSeconds(secondsLeft + 5 - Option("CATNIP_CHARGE_INTERVAL"));
    Tap("buttonPromoteFast");
    EXPECT_EQ(TextOf("remainedCount"), text);
    Tap("PopupCatnip/buttonClose");
  }
}

// However many cats the balance data asks a boost to call, they come one a second and the game goes on.
TEST_F(FacilitiesScenario, CatnipForCountlessCatsCallsThemOneASecond) {
  StartEquipped();
  SetOption("CATNIP_BOOST_CNT", kLargestCount);
  int called = 0;
  GameEventManager::Listen(WorldEvent::SPAWN_CUSTOMER, &Hud(),
                           [&](const std::string& how) { called += how == "promote"; });
  Tap("buttonPromoteFast");
  Tap("normalButton");
  // Calls come at about 0, 1 and 2 seconds, so 2.5 seconds see three of them.
  Wait(2.5);
  EXPECT_EQ(called, 3);
}

// With its window shut: the minute's round of the hall finds the catnip due, at the start and on the return.
TEST_F(FacilitiesScenario, CatnipComesBackOverARestartAndAfterTheBackground) {
  // The count and the start time go together: an empty stock without a start time would have
  // nothing to recharge from.
  const auto spend = [] {
    GamePlay().catnipBoostCount = 0;
    GamePlay().catnipBoostTimeStr = GameMain::ServerDateTime();
  };
  Earlier([&] {
    StartEquipped();
    spend();
    Wait(2);
  });
  StartAgain(24 * 3600);
  EXPECT_EQ(GamePlay().catnipBoostCount, OptionInt("CATNIP_BOOST_MAX"));
  EXPECT_TRUE(NotificationView::IsEnabled("catnip_boost"));

  // The notification is still on from the restart. Hidden here, it can be on at the end only if
  // the second recharge has raised it.
  NotificationView::Hide("catnip_boost");
  spend();
  Away(Option("CATNIP_CHARGE_INTERVAL") - 120);
  // 61 seconds contain one round of the minute. About 59 seconds are still missing then, so that
  // round must leave the stock empty.
  Wait(61);
  EXPECT_EQ(GamePlay().catnipBoostCount, 0);
  // These 60 seconds carry the clock past the due time, and the next round fills the stock.
  Away(60);
  Wait(61);
  EXPECT_EQ(GamePlay().catnipBoostCount, OptionInt("CATNIP_BOOST_MAX"));
  EXPECT_TRUE(NotificationView::IsEnabled("catnip_boost"));
}

TEST_F(FacilitiesScenario, TheCleanerClearsTheFieldOrSaysThatItIsClean) {
  StartEquipped();
  Go("buttonRight");
  Tap("prop_14");
  Tap("PopupCleaning/button");
  EXPECT_EQ(Hud().Alert(), Localized("ui_alert_clean_enough"));
  // A refused cleaning does not count towards the day's total.
  EXPECT_EQ(GamePlay().dailyCleaningCount, 0);

  GameMain::Instance().SpawnTrash("main");
  DroppedCurrency::Drop(CurrencyType::Clam, 3, {0, -3});
  // The clams must have landed before the cleaner is used, as it gathers what lies on the field.
  Until([] { return !DroppedCurrency::onField.empty(); });
  const int64_t hearts = Player().Heart(), clams = Player().Clam();
  Tap("PopupCleaning/button");
  UntilGone("PopupCleaning");
  Wait(2);
  EXPECT_TRUE(TrashController::trashesOnField.empty());
  // The cleaner pays double for trash, while the three clams are picked up at their plain value.
  EXPECT_EQ(Player().Heart(), hearts + 2 * Utils::GetExpectedReward("TRASH"));
  EXPECT_EQ(Player().Clam(), clams + 3);
  EXPECT_EQ(GamePlay().dailyCleaningCount, 1);
}

}  // namespace
