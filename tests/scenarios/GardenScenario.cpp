/*
 * Drives the garden by taps on props and popups and by skipped time, then reads the outcome from
 * the saved player, the prop sprites and the bubble over plant 1. Each test starts a game, either
 * from the rich save with the gate still locked or from Planted, and goes to the garden before it
 * touches a prop. Pass moves the clock, and a plant then asks for water, ripens or dies depending
 * on what was done to it in time. Two tests also overwrite entries in SpecDataManager::Options to
 * get known numbers.
 */
#include "core/GameMain.h"
#include "data/spec/SpecDataManager.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "world/WorldCamera.h"
#include "world/garden/Flower.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/pickups/ItemDrop.h"
#include "world/props/PropController.h"
#include "world/props/PropMarker.h"

namespace {

using Stage = Plant::Stage;

double Spell() { return Option("INTERACT_INTERVAL_FLOWER"); }

// The garden is open, and pot 1 holds a plant of level 3.
void Planted(PlayerData& player) {
  SavedGame::Rich(player);
  player.gamePlayData.gardenUnlocked = true;
  for (const DecorationData& level : {DecorationData{"19_1", 1}, DecorationData{"22_1", 3}}) {
    player.purchasedDecorationDataList.push_back(level);
    player.equippedDecorationDataList.push_back(level);
  }
}

class GardenScenario : public Scenario {
 protected:
  void GoToGarden() {
    Swipe({100, 600}, {480, 600});
    Wait(1.5);
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_EQ(WorldCamera::X, -1);
  }

  void Pass(double seconds) {
    Away(seconds);
    Wait(2);
  }

  static PropModel& Prop(const std::string& id) { return GameMain::Instance().propController->Prop(id); }

  // The picture in the bubble of plant 1, if it shows one.
  static Sprite Wish() {
    // The cast is to a reference, so a prop that is not a Flower throws std::bad_cast. A hidden
    // bubble gives an empty Sprite, which is what EXPECT_FALSE(Wish()) relies on.
    const PropMarker& bubble = *dynamic_cast<Flower&>(Prop("22_1")).iconRoot;
    return bubble.node().ActiveInHierarchy() ? bubble.Picture() : Sprite();
  }

  static int Drops() {
    const auto drops = GameMain::Instance().fxRoot->GetAll<ItemDrop>();
    return static_cast<int>(std::ranges::count_if(drops, &ItemDrop::ActiveAndEnabled));
  }
};

TEST_F(GardenScenario, FromTheLockedGateToAHarvestAndAReplanting) {
  StartPlaying(SavedGame::Rich);
  GoToGarden();
  EXPECT_FALSE(Shown("prop_19_1/iconRoot"));
  Tap("buttonUnlock");
  Tap("prop_19_1/iconRoot");
  Tap("PopupFlowerPot/button");
  Pass(Option("INTERACT_INTERVAL_FLOWER_POT"));
  ASSERT_TRUE(Player().IsPurchased("19_1"));
  EXPECT_FALSE(Plant(1).HasTimer());

  Tap("buttonOrder");
  Tap("decorationTabRoot/tab2");
  if (!Shown("PopupOrder/22_1_1")) Tap("group_22_1/buttonFold");
  Tap("PopupOrder/22_1_1");
  Tap("buttonBuy");
  Until("prop_22_1/remainedTime");
  Wait(1);
  Pass(Spell());
  EXPECT_EQ(Wish(), Sprite("icon_water"));
  // This tap waters the plant and empties the bubble. One more spell then makes it ripe.
  Tap("prop_22_1/iconRoot");
  EXPECT_FALSE(Wish());
  // A ripe plant keeps for ever.
  Pass(Spell() + 2 * Option("SEC_AFTER_PLANT_DEAD"));
  EXPECT_EQ(Wish(), Sprite("item_01"));
  Tap("prop_22_1");
  Wait(2);
  const int harvest = Drops();
  EXPECT_GE(harvest, 2);
  for (int left = harvest; left > 0; --left) {
    Tap("ItemDrop");
    Wait(0.3);
  }
  EXPECT_EQ(Player().GetGameItem(1)->amount, harvest);

  // Stopping 60 seconds short leaves room for the waits since the harvest: 2 seconds, 0.3 for each
  // drop, and 2 inside Pass. The plant is still thirsty here, and the next 60 seconds take it over
  // the limit.
  Pass(Spell() + Option("SEC_AFTER_PLANT_DEAD") - 60);
  EXPECT_EQ(Wish(), Sprite("icon_water"));
  Pass(60);
  EXPECT_EQ(Prop("22_1").spriteRenderer->sprite, Sprite("plant_dead"));
  Tap("prop_22_1");
  Tap("PopupFlowerRebirth/button");
  EXPECT_EQ(Prop("22_1").spriteRenderer->sprite, Sprite("deco22_1"));
  Pass(Spell());
  EXPECT_EQ(Wish(), Sprite("icon_water"));
}

TEST_F(GardenScenario, TimersThatEndedWhileTheGameWasClosedAreSettledAtTheStart) {
  Earlier([&] {
    StartPlaying(Planted);
    GoToGarden();
    Tap("prop_20");
    Tap("PopupWaterPool/button");
    Tap("prop_19_2");
    Tap("PopupFlowerPot/button");
    Wait(2);
  });
  StartAgain(7 * 24 * 3600);
  EXPECT_TRUE(Player().IsPurchased("20") && Player().IsPurchased("19_2"));
  EXPECT_FALSE(GamePlay().waterPoolInFix() || Plant(2).HasTimer());
  EXPECT_EQ(Plant(1).GetStage(), Stage::Dead);

  GoToGarden();
  Tap("prop_22_1");
  // Revived through the ad button, the plant is ripe after one spell; the plain button in the test
  // above leads to a request for water instead.
  Tap("PopupFlowerRebirth/adButton");
  Pass(Spell());
  EXPECT_EQ(Wish(), Sprite("item_03"));
}

TEST_F(GardenScenario, ARepairEndsUnderItsOpenWindowOrAtOnceAndLaterPotsTakePawPrints) {
  StartPlaying(Planted);
  SpecDataManager::Options["MIN_FOOT_POT_4"] = 12'000;
  SpecDataManager::Options["INTERACT_INTERVAL_WATER_POOL"] = 25 * 3600;
  GoToGarden();
  Tap("prop_19_4");
  Until("PopupFlowerPot/onDisable");
  EXPECT_EQ(TextOf("neededText"), "12,000" + Localized("local_48"));
  EXPECT_FALSE(Shown("PopupFlowerPot/button") || Shown("PopupFlowerPot/adButton"));
  Back();

  Tap("prop_19_3");
  Tap("PopupFlowerPot/adButton");
  EXPECT_TRUE(Player().IsPurchased("19_3"));

  Tap("prop_20");
  Tap("PopupWaterPool/button");
  Wait(5);
  Tap("prop_20");
  EXPECT_FALSE(Shown("PopupWaterPool/button"));
  // About 5 seconds into 25 hours, 24:59:55 is left. The hours read 00 because the whole day is
  // not counted in them, and the last digit is left open to allow for small delays.
  EXPECT_TRUE(TextOf("remainedTimeForUse").starts_with(Localized("local_19") + " 00:59:5"));
  // The window is still open here, so the end of the repair has to close it.
  Pass(25 * 3600);
  EXPECT_FALSE(Shown("PopupWaterPool"));
  EXPECT_EQ(Prop("20").spriteRenderer->sprite, Sprite("deco20_1"));
  EXPECT_FALSE(CanTap("prop_20"));
}

TEST_F(GardenScenario, JewelsRipenAGrowingPlantButAreNeverTakenForARipeOne) {
  StartPlaying(Planted);
  SpecDataManager::Options["FLOWER_SPAWN_COUNT"] = 2;
  SpecDataManager::Options["CHANCE_FOOT_PRINT"] = 100;
  // The first hurry costs 40 and leaves 39, one short of a second, so that one changes nothing and
  // its window stays open.
  Player().playerData.jewel = 79;
  GoToGarden();
  const auto hurry = [&] {
    Tap("prop_22_1");
    Tap("PopupFlowerSkip/button");
  };
  hurry();
  EXPECT_EQ(Player().Jewel(), 39);
  EXPECT_EQ(Wish(), Sprite("item_03"));
  Tap("prop_22_1");
  EXPECT_EQ(Drops(), 2);
  EXPECT_EQ(DroppedCurrency::lastDropped->currencyType, CurrencyType::FootPrint);
  Wait(3);

  hurry();
  EXPECT_TRUE(Shown("PopupFlowerSkip"));
  EXPECT_TRUE(Plant(1).Growing());
  Back();
  Pass(Spell());
  // The first tap waters the plant and the second opens the window. With one of two spells over,
  // the price is down from 40 to 20, which 39 jewels could pay; ripening under the open window
  // must still take none.
  Tap("prop_22_1");
  Tap("prop_22_1");
  EXPECT_EQ(TextOf("PopupFlowerSkip/price"), "20");
  Pass(Spell());
  EXPECT_FALSE(Shown("PopupFlowerSkip"));
  EXPECT_EQ(Player().Jewel(), 39);
}

}  // namespace
