/*
 * Plays the shop catalogue through taps on the running game and compares the player's totals,
 * owned items and windows before and after. The fixture starts a prepared player, walks to a card
 * by its key, and checks that a refused tap costs nothing. Expected prices come from the balance
 * data, so the tests hold when those numbers change, while the card keys, text keys and group
 * heights are fixed here. Steps within a test build on each other, because a tap can leave windows
 * open or close them for the next step.
 */
#include "core/GameMain.h"
#include "data/records/DecorationData.h"
#include "data/spec/SpecDataManager.h"
#include "engine/storage/Preferences.h"
#include "shop/catalogue/LineGroup.h"
#include "shop/catalogue/LineItem.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "world/WorldCamera.h"

namespace {

// Noon on 1 November 2026. At this moment the event card 8_1_9 can be bought, while 8_1_10 is
// refused with ui_event_disabled.
const DateTime kHalloween(2026, 11, 1, 12);

// The first and last parts of a card's key select the row and the middle part is not used: card
// 8_1_4 is priced by HeartPrice(8, 4).
int64_t HeartPrice(int type, int level) { return SpecDataManager::GetDecorationSpec(type, level)->need_heart; }

class CatalogueScenario : public Scenario {
 protected:
  // The edit runs after Rich has filled the player, so its values win: a test that sets heart to
  // 30'000 starts with exactly that. Without an edit the player stays as Rich made it.
  void StartRich(const SavedGame::Edit& edit = {}, std::optional<DateTime> now = {}) {
    StartPlaying(
        [&](PlayerData& player) {
          SavedGame::Rich(player);
          if (edit) edit(player);
        },
        now);
  }

  // Goes to a card from wherever the windows stand, as a player would.
  void OpenCard(const std::string& key, int place = 0) {
    // The detail window has to go first, as the catalogue beneath it is what gets tapped next. The
    // catalogue itself is opened only if it is not there already.
    if (PopupManager::IsOpened(Popup::Type::OrderDetail)) Tap("PopupItemDetail/buttonClose");
    if (!PopupManager::IsOpened(Popup::Type::Order)) Tap("buttonOrder");
    // tool_2 leads to tab 1, staff_4 to tab 2 and a plain number key such as 8_1_4 to tab 0. The
    // place counts for decorations alone and is ignored for the other two.
    const int tab = key.starts_with("tool") ? 1 : key.starts_with("staff") ? 2 : 0;
    Tap(fmt::format("PopupOrder/tabs/tab{}", tab));
    if (tab == 0) Tap(fmt::format("decorationTabRoot/tab{}", place));
    // The fold button toggles, so it is pressed only while the card is hidden; pressing it on an
    // open group would fold the card away. The key must belong to an existing item, since the
    // result of Find is used without a check.
    if (!Shown("PopupOrder/" + key)) Tap(fmt::format("group_{}/buttonFold", LineItem::Find(key)->Id()));
    Wait(0.3);
    Tap("PopupOrder/" + key);
  }

  // The tap says why not, and takes nothing.
  void ExpectRefusal(std::string_view button, std::string_view textKey) {
    // The three totals are copied into an array, so one comparison covers them together. Paw
    // prints are not among them.
    const auto purse = [] { return std::array{Player().Heart(), Player().Clam(), Player().SeasonalPoint()}; };
    const auto before = purse();
    Tap(button);
    EXPECT_EQ(Hud().Alert(), ToLocalizedString(textKey));
    EXPECT_EQ(purse(), before) << textKey;
  }
};

TEST_F(CatalogueScenario, ADecorationIsBoughtSwappedAndStillThereAfterARestart) {
  Earlier([&] {
    StartRich();
    const int64_t hearts = Player().Heart();
    OpenCard("8_1_4");
    Tap("buttonBuy");
    EXPECT_EQ(Player().Heart(), hearts - HeartPrice(8, 4));
    EXPECT_TRUE(Player().IsEquipped("8_1", 4));
    // Buying closes the windows as well, so the next OpenCard starts again from the order button.
    EXPECT_FALSE(PopupManager::IsAnyOpened());

    OpenCard("8_1_4");
    EXPECT_FALSE(Shown("buttonBuy"));
    // Level 1 is already owned: it offers equipping instead of buying, and the hearts stay where
    // the purchase of level 4 left them.
    OpenCard("8_1_1");
    Tap("buttonEquip");
    EXPECT_EQ(Player().Heart(), hearts - HeartPrice(8, 4));
    Wait(1);
  });
  StartAgain();
  EXPECT_TRUE(Player().IsPurchased("8_1", 4));
  EXPECT_TRUE(Player().IsEquipped("8_1", 1));
}

TEST_F(CatalogueScenario, EachDecorationIsPaidInItsOwnCurrencyAlone) {
  StartRich([](PlayerData& player) { player.gamePlayData.beachUnlocked = true; }, kHalloween);
  const int64_t hearts = Player().Heart(), clams = Player().Clam(), points = Player().SeasonalPoint();
  // The totals are compared after the loop, so a charge in a wrong currency by one card would
  // show. 8_2_2 may change none of the three, 8_1_9 only the seasonal points and 23_0_1 only the
  // clams. The last one lies under place tab 3, which needs the beach unlocked.
  for (const auto& [key, place] : {std::pair{"8_2_2", 0}, {"8_1_9", 0}, {"23_0_1", 3}}) {
    OpenCard(key, place);
    Tap("buttonBuy");
    EXPECT_TRUE(LineItem::Find(key)->IsOwned()) << key;
  }
  EXPECT_EQ(Player().Heart(), hearts);
  EXPECT_EQ(Player().Clam(), clams - SpecDataManager::GetDecorationSpec(23, 1)->need_clam);
  EXPECT_EQ(Player().SeasonalPoint(), points - SpecDataManager::GetDecorationSpec(8, 9)->need_event_currency);
}

TEST_F(CatalogueScenario, AnAdvertRowKeepsItsMarkOnceOwned) {
  StartRich();
  OpenCard("8_2_2");
  Tap("buttonBuy");
  ASSERT_TRUE(LineItem::Find("8_2_2")->IsOwned());
  // The purchase has closed the catalogue, so the row is looked at in a newly opened window.
  Tap("buttonOrder");
  EXPECT_TRUE(Shown("PopupOrder/8_2_2/adIcon"));
}

// Unfolded, a group is as tall as its last slot asks, whatever its cards' own size.
TEST_F(CatalogueScenario, GroupsFoldToTheirSetHeights) {
  // Both places are unlocked so that the loop can enter the four place tabs; tab 3 refuses the tap
  // while the beach is locked.
  StartRich([](PlayerData& player) { player.gamePlayData.gardenUnlocked = player.gamePlayData.beachUnlocked = true; });
  Tap("buttonOrder");
  std::set<float> seen;
  for (int place = 0; place < 4; ++place) {
    Tap(fmt::format("decorationTabRoot/tab{}", place));
    Wait(0.3);
    for (const LineGroup* group : Scene::Root().Find("PopupOrder")->GetAll<LineGroup>()) {
      const std::string id = group->node().name.substr(std::string_view("group_").size());
      const auto bound = [&](int slot) {
        return SpecDataManager::GetDecorationSpec(DecorationData::GetDecoType(id), slot);
      };
      // GetAll also returns groups that lie under another tab. They cannot be tapped now, so they
      // are passed over.
      if (!group->node().ActiveInHierarchy()) continue;
      // The highest slot is asked first, so the first hit decides. The limits lie three slots
      // apart and each adds 229: a group with a slot 7 but no slot 10 is 500 + 229 = 729 tall, and
      // one with a slot 13 is 500 + 3 * 229 = 1187.
      const float unfolded = bound(13) ? 1187 : bound(10) ? 958 : bound(7) ? 729 : 500;
      SCOPED_TRACE(id);
      EXPECT_EQ(group->node().Size().y, 275);
      Tap(group->node().name + "/buttonFold");
      Wait(0.3);
      EXPECT_EQ(group->node().Size().y, unfolded);
      seen.insert(group->node().Size().y);
      Tap(group->node().name + "/buttonFold");
      Wait(0.3);
      EXPECT_EQ(group->node().Size().y, 275);
    }
  }
  // At least two different heights must have come up, or the choice above would have been tested
  // on one kind of group alone.
  EXPECT_GE(seen.size(), 2);
}

TEST_F(CatalogueScenario, ARefusalTakesNothingAndGivesNothing) {
  // The totals are set low enough for the refusals below: 1 clam does not pay for 23_0_1, and 400
  // paw prints do not open the cards that answer local_32.
  StartRich(
      [](PlayerData& player) {
        player.gamePlayData.gardenUnlocked = player.gamePlayData.beachUnlocked = true;
        player.heart = 30'000;
        player.clam = 1;
        player.accumulatedFootPrint = 400;
      },
      kHalloween);
  // Each row holds the key, the place tab and the text of the expected refusal. Tools and dogs
  // carry place 0, which OpenCard does not look at.
  const std::tuple<std::string, int, std::string_view> cases[] = {
      {"1_0_3", 0, "local_31"},   {"1_0_5", 0, "local_32"},           {"22_3_1", 2, "local_20"},
      {"21_0_1", 2, "local_21"},  {"8_1_10", 0, "ui_event_disabled"}, {"23_0_1", 3, "ui_not_enough_currency_clam"},
      {"tool_48", 0, "local_32"}, {"staff_8", 0, "local_31"},         {"staff_11", 0, "local_32"},
  };
  for (const auto& [key, place, reason] : cases) {
    SCOPED_TRACE(key);
    OpenCard(key, place);
    ExpectRefusal("buttonBuy", reason);
    EXPECT_FALSE(LineItem::Find(key)->IsOwned());
  }
}

TEST_F(CatalogueScenario, PawPrintsAreExplainedThreeTimesAtMost) {
  // With the count already at 3, a lack of paw prints gives the plain refusal and the detail
  // window stays open. That is why the second half can tap the buy button without opening the card
  // again.
  StartRich([](PlayerData& player) {
    player.accumulatedFootPrint = 0;
    Preferences::SetInt("tutorial_foot", 3);
  });
  OpenCard("8_1_3");
  ExpectRefusal("buttonBuy", "local_32");
  EXPECT_TRUE(Shown("PopupItemDetail"));

  // At 2 one explanation is left: the same tap now closes the catalogue, starts a dialogue and
  // raises the count to 3.
  Preferences::SetInt("tutorial_foot", 2);
  Tap("buttonBuy");
  Until([] { return PopupManager::IsOpened(Popup::Type::Dialogue); });
  EXPECT_FALSE(Shown("PopupOrder"));
  EXPECT_EQ(Preferences::GetInt("tutorial_foot"), 3);
}

TEST_F(CatalogueScenario, AToyIsBoughtAndLevelledWithPracticeAndHearts) {
  StartRich();
  const ToolSpecData& spec = *SpecDataManager::GetToolSpec(2);
  const int64_t hearts = Player().Heart();
  OpenCard("tool_2");
  Tap("buttonBuy");
  ASSERT_TRUE(Player().IsToolExist(2));
  EXPECT_EQ(Player().Heart(), hearts - spec.need_heart);
  EXPECT_FALSE(Shown("tool_2/itemPrice"));

  // A reference into the running game's data, so the changes below take effect without a restart.
  ToolData& tool = *Player().GetTool(2);
  OpenCard("tool_2");
  ExpectRefusal("buttonLevelUp", "ui_tool_exp_lack");
  // The level is set before the needs are asked, so they are those of level 9. Hearts then start
  // one short, and a single heart more makes the amount exact: having just enough is accepted and
  // leaves 0.
  tool.level = 9;
  tool.exp = tool.NeedExp();
  Player().playerData.heart = tool.NeedHeart() - 1;
  ExpectRefusal("buttonLevelUp", "local_31");
  Player().AddCurrency(CurrencyType::Heart, 1);
  Tap("buttonLevelUp");
  EXPECT_EQ(Player().Heart(), 0);
  EXPECT_EQ(TextOf("PopupItemDetail/itemName"), spec.name() + " [LV.10]");
  EXPECT_FALSE(Shown("buttonLevelUp"));
}

TEST_F(CatalogueScenario, ADogIsHiredAndTrainedAfterItsWaitAndItsPawPrintsCountAtOnce) {
  StartRich();
  const StaffSpecData& spec = *SpecDataManager::GetStaffSpec(4);
  const int64_t hearts = Player().Heart(), pawPrints = Player().FootPrint();
  OpenCard("staff_4");
  Tap("buttonBuy");
  EXPECT_EQ(Player().Heart(), hearts - spec.need_heart);
  EXPECT_EQ(Player().FootPrint(), pawPrints + spec.role_val_1);

  StaffData& dog = *Player().GetStaff(4);
  // OpenCard itself takes at least 0.3 seconds, so less than ten seconds remain when the text is
  // read and it begins with 00:00:0.
  dog.levelUpUnlockDateTimeStr = GameMain::ServerDateTime().AddSeconds(10);
  OpenCard("staff_4");
  EXPECT_TRUE(TextOf("buttonCost").starts_with("00:00:0"));
  ExpectRefusal("buttonLevelUp", "local_24");
  // Read before the training, because the price belongs to the level the dog has now.
  const int64_t cost = dog.LevelUpCost();
  Until([&] { return TextOf("buttonCost") == N0(cost); }, 12);
  Tap("buttonLevelUp");
  EXPECT_EQ(dog.level, 1);
  EXPECT_EQ(Player().Heart(), hearts - spec.need_heart - cost);
  EXPECT_EQ(Player().FootPrint(), pawPrints + spec.role_val_1 + spec.role_val_diff_1);
}

TEST_F(CatalogueScenario, WhatBelongsToTheBeachWaitsForIt) {
  StartRich();
  Tap("buttonOrder");
  ExpectRefusal("decorationTabRoot/tab3", "ui_need_unlock_beach");
  // The refused tab has not been entered: a card of the first place is still on show.
  EXPECT_TRUE(Shown("8_1_1"));
  OpenCard("staff_13");
  EXPECT_FALSE(Shown("staff_13/itemPrice"));
  Tap("buttonVisit");
  EXPECT_EQ(WorldCamera::Y, -1);

  // The flag is written straight into the running game, and the catalogue is opened anew to show
  // its effect. The beach card 26_0_1 then appears without a tap on a place tab.
  GamePlay().beachUnlocked = true;
  Tap("buttonOrder");
  EXPECT_TRUE(Shown("staff_13/itemPrice"));
  Tap("PopupOrder/tabs/tab0");
  EXPECT_TRUE(Shown("26_0_1"));
}

}  // namespace
