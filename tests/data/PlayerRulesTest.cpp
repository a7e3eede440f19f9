/*
 * Runs the rules of the player's data against a small balance table and a clock set by hand:
 * spending, gains, levels, daily resets, the repair of damaged saves and the analytics log. Every
 * test of the fixture begins with a new player at kTestNoon who owns 300 hearts, and many expected
 * numbers start from that. Alerts are gathered in a list, so a test also sees which refusals were
 * silent. The player is reached through global accessors, so a change made by one call is what the
 * next one works on.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/Counting.h"
#include "data/SmallSpec.h"
#include "engine/storage/Preferences.h"
#include "minigames/PlayAllowance.h"
#include "services/Analytics.h"
#include "services/AppEventManager.h"
#include "support/Managers.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Tracked, so that what it connects ends with the test.
class PlayerRules : public testing::Test, public engine::Tracked {
 protected:
  // The managers come before the balance data they serve, and the clock is set before the player
  // is made, so that its times start at kTestNoon.
  PlayerRules() {
    CreateDataManagers();
    SpecDataManager::LoadSpecData(SmallSpec());
    SetClock(kTestNoon);
    Player().LoadNewPlayer();
    PlayerDataManager::OnAlert.Connect(this, [this](const std::string& text) { alerts.push_back(text); });
  }

  // Time stands still between calls, so waits can be tested to the second.
  static void SetClock(DateTime now) { GameMain::serverTime = static_cast<double>(now.UnixMilliseconds()); }
  static void Load(std::string_view json) { Player().Load(FromJson<PlayerData>(json).value()); }

  std::vector<std::string> alerts;
};

// A price of 301 is refused whole, with no part taken, which is why 300 can still be paid.
// Footprints cannot be spent even when there are enough, and that refusal raises no alert. The
// seasonal one raises its alert once an event type is set, and the type ends its key.
TEST_F(PlayerRules, SpendingNeedsTheWholePriceAndSaysWhatIsLacking) {
  EXPECT_FALSE(Player().TrySubCurrency(CurrencyType::Heart, 301));
  EXPECT_TRUE(Player().TrySubCurrency(CurrencyType::Heart, 300));
  EXPECT_EQ(Player().Heart(), 0);

  Player().AddCurrency(CurrencyType::FootPrint, 5);
  EXPECT_FALSE(Player().TrySubCurrency(CurrencyType::FootPrint, 1));
  EXPECT_FALSE(Player().TrySubCurrency(CurrencyType::SeasonalPoint, 1));
  PlayerDataManager::CurrentEventType = 2;
  EXPECT_FALSE(Player().TrySubCurrency(CurrencyType::SeasonalPoint, 1));
  EXPECT_THAT(alerts, ElementsAre("ui_not_enough_currency_heart", "ui_not_enough_currency_seasonal_point_2"));
}

TEST_F(PlayerRules, GainsNeverOverflow) {
  int announced = 0;
  GamePlayData::OnCumulativeHeartAcquisitionChanged.Connect(this, [&](int total) { announced = total; });
  // Added to the 300 this comes to exactly INT64_MAX, yet the gain is dropped whole: the balance
  // stays at 300 and the accumulated total does not count it.
  Player().AddCurrency(CurrencyType::Heart, INT64_MAX - 300);
  EXPECT_EQ(Player().Heart(), 300);
  Player().AddCurrency(CurrencyType::Heart, 1LL << 32);
  // The false keeps these 7 out of the accumulated total, which stays at 2^32. The signal carries
  // an int, so it reports that total as INT32_MAX.
  Player().AddCurrency(CurrencyType::Heart, 7, "", false);
  EXPECT_EQ(Player().AccumulatedHeart(), 1LL << 32);
  EXPECT_EQ(announced, INT32_MAX);

  Player().AddDecoration({"8_1", 0});
  for (const auto type : {CurrencyType::FootPrint, CurrencyType::Jewel, CurrencyType::Clam, CurrencyType::Pass}) {
    Player().AddCurrency(type, INT64_MAX);
    // These currencies stop at INT64_MAX instead of dropping the gain. Pass points need the second
    // gain, because levels use up some of the first.
    Player().AddCurrency(type, INT64_MAX);
    EXPECT_EQ(Player().Balance(type), INT64_MAX);
  }
}

TEST_F(PlayerRules, PassPointsBecomeLevelsUpToTheTop) {
  int badges = 0;
  PlayerDataManager::OnShowBadge.Connect(this, [&] { ++badges; });
  Player().AddCurrency(CurrencyType::Pass, 30);
  // Two levels use 22 of the 30 points and 8 are left, with one badge for each level.
  EXPECT_EQ(std::tuple(GamePlay().passLevel, Player().PassPoint(), badges), std::tuple(2, 8, 2));
  // 8 + 20,106 makes 20,114; the last six levels take 114, and at the top level the other 20,000
  // simply stay.
  Player().AddCurrency(CurrencyType::Pass, 20'106);
  EXPECT_EQ(std::tuple(GamePlay().passLevel, Player().PassPoint(), badges), std::tuple(8, 20'000, 8));
}

TEST_F(PlayerRules, EveryBoughtLevelAndOwnedSkinCountsWhicheverIsWorn) {
  EXPECT_TRUE(Player().AddDecoration({"8_3", 0}));
  EXPECT_TRUE(Player().AddDecoration({"8_3", 1}));
  EXPECT_FALSE(Player().AddDecoration({"8_3", 1}));
  // Buying a level also puts it on.
  EXPECT_TRUE(Player().IsEquipped("8_3", 1));
  Player().EquipDecoration("8_3", 0);
  // Level 2 is not owned, so this changes nothing and level 0 stays on.
  Player().EquipDecoration("8_3", 2);
  EXPECT_THAT(Player().playerData.equippedDecorationDataList, ElementsAre(DecorationData{"8_3", 0}));

  Player().TryEquipSkin("01_03");
  EXPECT_EQ(Player().GetSkin(eSkinType::Cat), 0);
  Player().AddStaff({2, kTestNoon});
  Player().AddSkin(eSkinType::Cat, 3);
  // A skin that is already owned adds nothing to the sums a second time.
  Player().AddSkin(eSkinType::Cat, 3);
  EXPECT_EQ(std::tuple(Player().FootPrint(), Player().HeartAcq(), Player().HeartIncrease()), std::tuple(1115, 3, 4));
  Player().TryEquipSkin("01_03");
  EXPECT_TRUE(Player().isSkinEquipped("1_3"));
  // A key needs exactly two numeric parts and a known skin type; leading zeros do not matter, as
  // "1_3" above shows.
  for (const char* key : {"", "01", "01_03_00", "a_b", "09_03"}) EXPECT_FALSE(Player().isSkinExist(key)) << key;
}

TEST_F(PlayerRules, ADogLevelsUpAfterItsWaitAndForItsPrice) {
  Player().AddStaff({2, kTestNoon});
  StaffData& dog = *Player().GetStaff(2);
  EXPECT_FALSE(dog.IsInRest());
  EXPECT_FALSE(dog.TryLevelUp(kTestNoon));
  // The first level needs a wait of 600 seconds and costs 150 of the 300 hearts; the wait for the
  // next is 660.
  SetClock(kTestNoon.AddSeconds(600));
  EXPECT_TRUE(dog.TryLevelUp(GameMain::ServerDateTime()));
  EXPECT_EQ(Player().Heart(), 150);
  EXPECT_EQ(dog.RemainedTimeForLevelup().TotalSeconds(), 660);
  // A day is longer than that wait, so it is the price that fails here: 150 hearts are left and
  // the second alert is a different one.
  SetClock(kTestNoon.AddDays(1));
  EXPECT_FALSE(dog.TryLevelUp(GameMain::ServerDateTime()));
  EXPECT_THAT(alerts, ElementsAre("local_24", "local_25"));
}

TEST_F(PlayerRules, APlaceIsPaidForOnlyWhenBothNeedsAreMet) {
  // Both needs are unmet, but the footprints are looked at first and give the one alert. Neither
  // refusal takes hearts, so the exact 300 are there for the last try.
  EXPECT_FALSE(Player().TryUnlockPlace("garden", 1, 301));
  EXPECT_FALSE(Player().TryUnlockPlace("garden", 0, 301));
  EXPECT_THAT(alerts, ElementsAre("ui_alert_need_foot", "ui_alert_need_heart"));
  EXPECT_TRUE(Player().TryUnlockPlace("garden", 0, 300));
  EXPECT_EQ(std::tuple(Player().Heart(), Player().GardenUnlocked(), Player().BeachUnlocked()),
            std::tuple(0, true, false));
}

TEST_F(PlayerRules, ANewDayComesOnceAndForgetsOnlyTheDailyQuests) {
  // The question has an effect: the answer true also notes the day, so asking again before
  // midnight gives false.
  EXPECT_TRUE(GamePlay().IsDifferentDate());
  Player().GetPaymentData().dailyJewelPurchasedDateStr = kTestNoon;
  SetClock(kTestNoon.AddHours(12).AddSeconds(-1));
  EXPECT_FALSE(GamePlay().IsDifferentDate());
  SetClock(kTestNoon.AddHours(12));
  EXPECT_TRUE(GamePlay().IsDifferentDate());
  // Midnight has passed, but the daily jewel counts 24 hours from its purchase at noon, not
  // calendar days.
  EXPECT_FALSE(Player().GetPaymentData().CanPurchaseDailyJewel());
  SetClock(kTestNoon.AddHours(24));
  EXPECT_TRUE(Player().GetPaymentData().CanPurchaseDailyJewel());

  Player().AddCompletedQuest(1);
  Player().AddCompletedQuest(2);
  Player().ResetDailyQuest();
  EXPECT_FALSE(Player().IsCompletedQuest(1));
  EXPECT_TRUE(Player().IsCompletedQuest(2));
}

TEST_F(PlayerRules, TheDeskFillsWhileAwayUpToItsCapacity) {
  Player().AddDecoration({"4", 1});
  const PlayerData saved = Player().playerData;
  // The desk gains 50 a minute: 1.5 minutes give 75, and 90 would give 4500 but stop at the
  // capacity of 3000. A clock set back by 10 minutes gives nothing, and an enormous absence must
  // not overflow.
  for (const auto [minutes, pile] : {std::pair{1.5, 75}, {90, 3000}, {-10, 0}, {1e12, 3000}}) {
    SetClock(kTestNoon.AddMinutes(minutes));
    // Loading moves the last login to the present, so every trial starts again from the saved
    // copy.
    Player().Load(saved);
    EXPECT_EQ(Player().InFront(), pile) << minutes;
    EXPECT_EQ(Player().LastLogin(), GameMain::ServerTime());
    EXPECT_GE(PlayerDataManager::SessionInterval, TimeSpan());
  }
}

// Repair goes value by value, so one bad entry does not cost the whole save. Numbers out of range
// are brought to the nearest limit, such as tool level 77 to 10 and dog level -3 to 0, and a value
// of the wrong type falls back to its default. List entries that are repeated, unknown or
// unreadable are removed.
TEST_F(PlayerRules, AMalformedSaveIsMendedOnLoad) {
  Load(R"({"isValid": true, "heart": -5, "jewel": "many", "accumulatedFootPrint": 9223372036854775807,
    "option": {"sfx": 40}, "lastLogin": -1e300, "inFront": 9223372036854775807,
    "fieldData": {"trashOnField": 2000000000, "spawnedGuestList": [3, 3, 0, 99]},
    "gamePlayData": {"passLevel": 50, "flowerPotChargetTimeStr": ["", "soon"], "flowerPotWaterSpreadCount": [0, 9]},
    "purchasedDecorationDataList": [{"id": "8_1", "index": 99}, {"id": "", "index": 0}, {"id": "4", "index": 1},
                                    {"id": "8_1", "index": 0}, {"id": "8_1", "index": 0}, 7],
    "equippedDecorationDataList": [{"id": "8_1", "index": 0}, {"id": "8_1", "index": 99}, {"id": "5", "index": 1}],
    "toolDatas": [{"id": 404}, {"id": 1, "level": 77}, {"id": 1}], "staffDatas": [{"id": -1}, {"id": 2, "level": -3}],
    "collectionDatas": [{"key": "cat_1"}, {"key": "cat_1"}, {"key": "ghost"}], "questDatas": [{"id": 0}, {"id": 3}],
    "skinData": {"catSkinIndex": 55, "catSkinInventory": [3, 3, 55]}, "inventory": {"gameItems": [{"id": 0}]},
    "claims": [{"id": "post 1", "currency": 2, "amount": 5}, {"id": "post 1", "currency": 2, "amount": 9},
               {"id": "", "amount": 7}, {"id": "post 2", "currency": 5, "amount": 7},
               {"id": "post 3", "currency": 0, "amount": -7}]})");
  const PlayerData& data = Player().playerData;
  EXPECT_EQ(std::tuple(data.heart, data.jewel, data.footPrint, data.inFront), std::tuple(0, 0, INT64_MAX, 3000));
  EXPECT_EQ(Player().SFX(), 1);
  EXPECT_EQ(ToJson(data.fieldData), R"({"trashOnField":1000,"spawnedGuestList":[3]})");
  EXPECT_EQ(GamePlay().passLevel, 8);
  // The list is filled up to five pots, and the count of 9 is brought down to 1.
  EXPECT_THAT(GamePlay().flowerPotWaterSpreadCount, ElementsAre(0, 1, 0, 0, 0));
  // Unreadable times count as long past, and so does a pot number beyond the list.
  for (const int pot : {1, 4, 99}) EXPECT_LT(Player().GetRemainedTimeForFlowerPot(pot), TimeSpan());
  EXPECT_THAT(data.purchasedDecorationDataList, ElementsAre(DecorationData{"4", 1}, DecorationData{"8_1", 0}));
  // Decoration 5 is dropped because it was not among the purchased ones: what is worn has to be
  // owned.
  EXPECT_THAT(data.equippedDecorationDataList, ElementsAre(DecorationData{"8_1", 0}));
  EXPECT_EQ(ToJson(data.toolDatas), R"([{"id":1,"level":10,"exp":0}])");
  EXPECT_EQ(std::tuple(Player().StaffCount(), Player().GetStaff(2)->level, Player().CollectedCount()),
            std::tuple(1, 0, 1));
  EXPECT_TRUE(data.questDatas.empty() && data.inventory.gameItems.empty());
  EXPECT_EQ(Player().GetSkin(eSkinType::Cat), 0);
  EXPECT_THAT(data.skinData.catSkinInventory, ElementsAre(3));
  // A damaged claim keeps its id, so that it is not received again, and pays nothing.
  EXPECT_EQ(ToJson(data.claims), R"([{"id":"post 1","currency":2,"amount":5},{"id":"post 2","currency":2,"amount":0},)"
                                 R"({"id":"post 3","currency":0,"amount":0}])");
}

TEST_F(PlayerRules, CountingStopsWhereALoadKeepsTheCountersSoASaveLoadsAsItWasStored) {
  Load(R"({"isValid": true, "freeAdCoupon": 999999990, "toolDatas": [{"id": 1, "exp": 999999999}],
    "staffDatas": [{"id": 2, "activatedSecond": 999999999}], "inventory": {"gameItems": [{"id": 3, "amount": 999999990}]},
    "gamePlayData": {"playTime": 999999999, "cumulativeCatnipCount": 999999990, "cumulativeCustomerVisit": 999999990,
                     "fishRewardCount": 999999999, "accumulatedFirstAttendanceCount": 999999999,
                     "miniGameCount": -999999999}})");
  PlayerData& data = Player().playerData;
  GamePlayData& play = GamePlay();
  // The first round brings the counters to their limit and the second tries to go past it. Plain
  // int addition would overflow with INT32_MAX.
  for (int step = 0; step < 2; ++step) {
    play.AddCumulativeCatnipCount(70);
    play.AddCumulativeCustomerVisit(70);
    play.AddDailyPlayTime(INT32_MAX);
    play.AddPlaySecond();
    play.AddFishReward();
    Player().AddFirstAttendanceCount();
    PlayAllowance::kBee.SpendAdvertPlay();
    data.toolDatas.front().AddExp();
    data.staffDatas.front().AddActivatedSecond();
    Player().AddItem(3, 70);
    Player().AddItem(4, INT32_MAX);
    // Taking off the smallest amount there is adds, as taking off any negative amount does.
    Player().RemoveItem(4, INT32_MIN);
    Player().AddFreeAd(70);
  }
  EXPECT_EQ(play.cumulativeCatnipCount, kLargestCount);
  EXPECT_EQ(data.inventory.AmountOf(4), kLargestCount);
  // Advert plays count downwards, so this counter has its limit on the negative side.
  EXPECT_EQ(play.miniGameCount, -kLargestCount);

  const std::string saved = ToJson(data.SavedForm());
  PlayerData loaded = FromJson<PlayerData>(saved).value();
  loaded.Initialize();
  // Initialize applies the limits of a load. Equal texts show that counting stops at the same
  // limits, so a stored counter does not change at the next start.
  EXPECT_EQ(ToJson(loaded.SavedForm()), saved);
}

TEST_F(PlayerRules, AnalyticsGetJewelsAndFirstTimesAndStayWithinTheirSize) {
  const TemporaryProfile profile;
  PlayerDataManager::SetUID(7);
  Player().AddCurrency(CurrencyType::Jewel, 20, "redeem");
  Player().TrySubCurrency(CurrencyType::Jewel, 21, "refused");
  Player().TrySubCurrency(CurrencyType::Jewel, 20, "shop_1");
  AppEventManager::StartTutorial();
  AppEventManager::StartTutorial();

  std::ifstream file(profile / Analytics::kFileName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // Five calls leave three lines: the refused purchase and the second start of the tutorial are
  // not logged.
  EXPECT_THAT(lines, ElementsAre(HasSubstr(R"("GET_JEWEL","parameters":{"UID":7,"TOTAL_PLAY_TIME":0,"FOOT":0,)"
                                           R"("PLATFORM":"google","TOTAL_PAYMENT":0,"FREE_COUPON":0,)"
                                           R"("WHERE":"redeem","JEWEL_AMOUNT":20})"),
                                 HasSubstr("shop_1"), HasSubstr("TUTORIAL_START")));

  // Stretches the log to its full size, so that the next event starts it anew instead of adding to
  // it.
  std::filesystem::resize_file(profile / Analytics::kFileName, Analytics::kMaxFileBytes);
  AppEventManager::CompleteGuide();
  EXPECT_LT(std::filesystem::file_size(profile / Analytics::kFileName), 1000);
}

}  // namespace
