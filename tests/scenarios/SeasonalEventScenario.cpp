/*
 * Plays the seasonal events at fixed dates and checks their windows, goods, quests and currency,
 * and then the gacha cells and the summer duel. The tests of EverySeason run once for each Season
 * row, while the others choose an event, or none, by the date they start at. Most prices show only
 * as differences in the seasonal points, so the points a test starts with decide what it can
 * afford. Purchases and duels are also followed across a restart, to see that nothing is paid
 * twice or lost.
 */
#include "core/GameMain.h"
#include "core/title/FirstLoad.h"
#include "data/spec/GameSpec.h"
#include "data/spec/SpecDataManager.h"
#include "progression/events/PeriodicEventManager.h"
#include "progression/events/gacha/CellEventGacha.h"
#include "progression/events/summer/PopupSummerEvent.h"
#include "progression/events/summer/SummerEventMinigameUI.h"
#include "shop/catalogue/LineItem.h"
#include "shop/store/PackageItem.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"

namespace {

using Duel = SummerEventMinigameUI;

const DateTime kValentine(2026, 2, 14, 12), kSummer(2026, 8, 10, 12), kNoEvent(2026, 7, 1, 12);

class EventScenario : public Scenario {
 protected:
  // The edit runs last and so can override the rich save and the points. The date must lie within
  // an event, since the window is opened by the event's button.
  void OpenEvent(DateTime now, int64_t points, const SavedGame::Edit& edit = {}) {
    StartPlaying(
        [&](PlayerData& player) {
          SavedGame::Rich(player);
          player.seasonalPoint = points;
          if (edit) edit(player);
        },
        now);
    Tap("buttonSeasonalEvent");
  }
  void CloseReward() {
    Until("PopupReward");
    Wait(0.5);
    Back();
    // The next tap must not meet the reward window while it is still closing.
    UntilGone("PopupReward");
  }
  // The picture that the title showed before the play began.
  static Sprite TitleBackground() { return GameMain::Instance().firstLoad->node().Find("bg")->Get<Image>()->sprite(); }
  // The cells lie in a shuffled order, so a cell is found by its key: the third key of the list
  // gives "cell[2]". Both iterators must come from the one list held here.
  static std::string Cell(std::string_view key) {
    const auto order = CellEventGacha::GetItems();
    return fmt::format("cell[{}]", std::ranges::find(order, key) - order.begin());
  }
};

struct Season {
  int number;
  DateTime now;
  Popup::Type window;
  std::string icon, countdown, reward;
};

// GoogleTest finds this by its name and prints the window's name for a failing row instead of the
// bytes of the struct.
void PrintTo(const Season& season, std::ostream* out) { *out << Popup::NameOf(season.window); }

class EverySeason : public EventScenario, public testing::WithParamInterface<Season> {};

TEST_P(EverySeason, HasItsOwnWindowGoodsAndQuests) {
  const Season& season = GetParam();
  OpenEvent(season.now, 100'000);
  ASSERT_TRUE(PopupManager::IsOpened(season.window));
  EXPECT_EQ(TitleBackground(), Sprite(fmt::format("title_bg_{}", season.number)));
  EXPECT_EQ(Hud().buttonSeasonalEvent->node().Find("icon")->Get<Image>()->sprite(), Sprite(season.icon));
  EXPECT_FALSE(Hud().CurrencyCanvas->Enabled());
  EXPECT_EQ(TextOf("reamainedTimeText"), season.countdown + " left");

  const Node& window = PopupManager::GetPopup(season.window)->node();
  // A set, so rows that share an id count as one place.
  std::set<std::string> places;
  for (const LineItem* row : window.GetAll<LineItem>()) {
    EXPECT_EQ(row->DecoSpec().event_type, season.number);
    places.insert(row->Id());
  }
  EXPECT_EQ(places.size(), 24);
  const auto costumes = window.GetAll<PackageItem>();
  EXPECT_EQ(costumes.size(), 2);
  for (const PackageItem* card : costumes) EXPECT_EQ(card->SkinSpec().event_type, season.number);

  Tap("tabs/tab1");
  Tap("quest_1001/buttonComplete");
  EXPECT_NE(TextOf("PopupReward/content").find(season.reward), std::string::npos);
  CloseReward();
  // The 100,000 points from the start and the 50 that the quest paid.
  EXPECT_EQ(TextOf("eventCurrencyText"), "100,050");

  // A decoration that is bought closes the window, to be seen arriving.
  Tap("tabs/tab0");
  // The last number follows the season: "8_1_9" for Halloween, which is 1, and "8_1_13" for
  // summer, which is 5.
  Tap(fmt::format("8_1_{}", 8 + season.number));
  Tap("PopupItemDetail/buttonTitle");
  Until([] { return !PopupManager::IsAnyOpened(); });
  EXPECT_LT(Player().SeasonalPoint(), 100'050);
  EXPECT_TRUE(Hud().CurrencyCanvas->Enabled());
}

TEST_P(EverySeason, CatsLeaveItsCurrencyExceptAtHalloween) {
  constexpr int kVisits = 80;
  StartPlaying(SavedGame::Furnished, GetParam().now);
  // Ends at the first currency seen, after 80 visits, or after 720 steps of 5 seconds, which is an
  // hour of play. At Halloween no currency may appear, so there only the last two can end it.
  for (int step = 0; step < 720 && !Shown("SeasonalCurrency") && GamePlay().cumulativeCustomerVisit < kVisits; ++step)
    Wait(5);
  EXPECT_EQ(Shown("SeasonalCurrency"), GetParam().window != Popup::Type::Halloween);
}

// The rows start at noon, so the last day has 12 hours left, and the moments until the window is
// read turn that into 11h 59m. The function at the end names each test after its window, and these
// names must differ.
INSTANTIATE_TEST_SUITE_P(
    Events, EverySeason,
    testing::Values(
        Season{1, {2026, 10, 31, 12}, Popup::Type::Halloween, "icon_halloween", "23d 11h 59m", "50 pumpkins"},
        Season{2, {2026, 12, 24, 12}, Popup::Type::Christmas, "icon_christmas", "22d 11h 59m", "50 bells"},
        Season{3, kValentine, Popup::Type::Valentine, "icon_valentine", "43d 11h 59m", "50 chocolates"},
        Season{4, {2026, 6, 5, 12}, Popup::Type::ChildrensDay, "icon_childrens_day", "04d 11h 59m", "50 pinwheels"},
        Season{5, kSummer, Popup::Type::SummerEvent, "icon_summer", "40d 11h 59m", "50 watermelon"}),
    [](const auto& info) { return std::string(Popup::NameOf(info.param.window)); });

TEST_F(EventScenario, TheSeatsOfAStallAreToldApartByTheirNames) {
  StartPlaying(SavedGame::Rich, kNoEvent);
  // Reads the rows of a window that was never opened, on a date without an event, so the names
  // cannot depend on the event running.
  const auto seats = [](Popup::Type window) {
    std::vector<std::string> names;
    for (const LineItem* row : PopupManager::GetPopup(window)->node().GetAll<LineItem>()) {
      if (row->DecoSpec().type == 8) names.push_back(row->Name());
    }
    return names;
  };
  EXPECT_EQ(seats(Popup::Type::Christmas),
            (std::vector<std::string>{"Dasher's sleigh", "Dancer's sleigh", "Prancer's sleigh", "Vixen's sleigh",
                                      "Comet's sleigh", "Cupid's sleigh"}));
  // A seat without names of its own takes the number of its place.
  EXPECT_EQ(seats(Popup::Type::Halloween),
            (std::vector<std::string>{"Pumpkin perch 1", "Pumpkin perch 2", "Pumpkin perch 3", "Pumpkin perch 4",
                                      "Pumpkin perch 5", "Pumpkin perch 6"}));
}

TEST_F(EventScenario, WithoutAnEventThereIsNoButtonAndNoCountdown) {
  StartPlaying(SavedGame::Rich, kNoEvent);
  EXPECT_FALSE(Shown("buttonSeasonalEvent"));
  EXPECT_EQ(TitleBackground(), Sprite("title_bg_0"));
  // Opened directly, the window works without its event: it shows the currency but has no time to
  // count down.
  PopupManager::OpenPopup(Popup::Type::SummerEvent);
  Wait(2);
  EXPECT_TRUE(Shown("eventCurrencyText"));
  EXPECT_FALSE(Shown("reamainedTimeText"));
}

TEST_F(EventScenario, TheButtonAndTheQuestsFollowTheServersDay) {
  constexpr double kDay = 24 * 60 * 60;
  // On February 14 at noon this event has 43 days and 12 hours left, so it ends with March 29. The
  // loop claims on the 28th and the 29th, and its second day away passes the end.
  OpenEvent({2026, 3, 28, 12}, 0);
  Tap("tabs/tab1");
  for (int day = 1; day <= 2; ++day) {
    Tap("quest_1001/buttonComplete");
    CloseReward();
    EXPECT_EQ(Player().SeasonalPoint(), day * 50);
    Away(kDay);
    // Windows that the new day puts on top are closed next, down to the event's own, which stays
    // open for the next claim.
    Wait(2);
    while (PopupManager::Opened().size() > 1) Back();
  }
  EXPECT_EQ(TextOf("reamainedTimeText"), "00d 00h 00m left");
  Back();
  // The event is over, so the button may no longer open its window.
  Tap("buttonSeasonalEvent");
  EXPECT_FALSE(PopupManager::IsAnyOpened());
}

TEST_F(EventScenario, AGachaCellIsPaidForAndPaysOnlyOnce) {
  Earlier([&] {
    // The stored order is far too short, and the game must still come up with a full set of cells.
    OpenEvent(kValentine, 250, [](PlayerData&) { Preferences::SetString("shuffled_event_gacha", "heart_1,junk"); });
    ASSERT_EQ(CellEventGacha::GetItems().size(), CellEventGacha::kCount);
    Tap("tabs/tab2");
    // No cell is selected yet, so nothing is bought.
    Tap("buttonPurchase");
    EXPECT_EQ(Player().SeasonalPoint(), 250);

    const int64_t hearts = Player().Balance(CurrencyType::Heart);
    Tap(Cell("heart_7"));
    Tap("buttonPurchase");
    EXPECT_EQ(Player().Balance(CurrencyType::Heart), hearts + 35'000);
    CloseReward();
    // The cell just bought cannot be paid for again: one price of 100 has left 150 of the 250
    // points.
    Tap("buttonPurchase");
    EXPECT_EQ(Player().SeasonalPoint(), 150);
  });
  StartAgain();
  Tap("buttonSeasonalEvent");
  Tap("tabs/tab2");
  EXPECT_TRUE(Shown(Cell("heart_7") + "/boughtMark"));
  // After the restart the cell is still marked as bought, and trying it again costs nothing.
  Tap(Cell("heart_7"));
  Tap("buttonPurchase");
  EXPECT_EQ(Player().SeasonalPoint(), 150);

  Tap(Cell("jelly_2"));
  Tap("buttonPurchase");
  CloseReward();
  // The jelly took the points from 150 to 50, which is less than a cell costs, so this purchase is
  // refused and leaves no entry in the list of bought keys.
  Tap(Cell("jewel_1"));
  Tap("buttonPurchase");
  EXPECT_EQ(Player().SeasonalPoint(), 50);
  EXPECT_FALSE(Shown("selectedMark"));
  EXPECT_EQ(GamePlay().purchasedEventGachaKeys, (std::vector<std::string>{"valentine_heart_7", "valentine_jelly_2"}));
}

TEST_F(EventScenario, ACellBoughtOnTheFirstDayOfItsEventIsRecordedForThatEvent) {
  // Ten seconds before the day on which the event begins. The key must get the prefix of the event
  // running at the purchase, not of the time when play began.
  StartPlaying(SavedGame::Rich, DateTime(2026, 2, 2, 23, 59, 50));
  Until([] { return PeriodicEventManager::IsPeroidicEventEnabled(); }, 30);
  // The run began before the event; the costume's card in the Album leads to its window all the same.
  PopupManager::OpenPopup(Popup::Type::Valentine);
  Tap("tabs/tab2");
  Tap(Cell("jewel_3"));
  Tap("buttonPurchase");
  EXPECT_EQ(GamePlay().purchasedEventGachaKeys, std::vector<std::string>{"valentine_jewel_3"});
}

TEST_F(EventScenario, TheDuelTakesItsPriceOnlyForAMatchAndAlwaysPays) {
  OpenEvent(kSummer, 120);
  // Taken once and read again after the window was closed and reopened, so closing must not
  // destroy it.
  Duel& duel = *PopupManager::Get<PopupSummerEvent>().minigameUI;
  Tap("tabs/tab2");
  // No hand has been chosen, so the duel is refused before its price is taken.
  Tap("buttonEvaluate");
  EXPECT_EQ(Hud().Alert(), ToLocalizedString("ui_summer_eval_failed"));
  EXPECT_EQ(Player().SeasonalPoint(), 120);
  EXPECT_FALSE(duel.evaluating);

  // The opponent's hand is set by the test, so that rock is sure to win.
  duel.enemyInput = Duel::eInputType::Scissors;
  Tap("buttonRock");
  Tap("buttonEvaluate");
  EXPECT_EQ(Player().SeasonalPoint(), 20);
  EXPECT_EQ(TextOf("resultText"), "You win!");
  // Closing the window in the middle of a duel does not stop it, and the reward still arrives.
  Tap("PopupSummerEvent/buttonClose");
  ASSERT_TRUE(duel.evaluating);
  CloseReward();

  Tap("buttonSeasonalEvent");
  Tap("buttonPaper");
  // The 20 points left do not cover the price of 100: nothing is taken, no duel starts and the
  // chosen hand is cleared.
  Tap("buttonEvaluate");
  EXPECT_EQ(Player().SeasonalPoint(), 20);
  EXPECT_FALSE(duel.evaluating);
  EXPECT_EQ(duel.myInput, Duel::eInputType::None);
}

TEST_F(EventScenario, ADuelCutShortByTheGamesEndStillPays) {
  // A win pays 50 jewels, 3 paw prints or an eighth of this in hearts.
  constexpr int64_t kIncome = 8'000'000;
  Earlier([&] {
    // With no jewels and hearts to begin with, whichever reward the win draws can be recognised
    // afterwards.
    OpenEvent(kSummer, 120, [](PlayerData& player) { player.jewel = player.heart = 0; });
    SpecDataManager::Options["SALES_PERSON_INCOME_BASE"] = kIncome;
    // Without an increase the income is kIncome whatever the paw prints, and a win in hearts is
    // 1,000,000.
    SpecDataManager::Options["SALES_PERSON_INCOME_INCREASE_PER_FOOT"] = 0;
    Tap("tabs/tab2");
    PopupManager::Get<PopupSummerEvent>().minigameUI->enemyInput = Duel::eInputType::Scissors;
    Tap("buttonRock");
    // The session ends right after this tap, with the price taken and the reward not yet accepted.
    Tap("buttonEvaluate");
  });
  StartAgain();
  EXPECT_EQ(Player().SeasonalPoint(), 20);
  // The kind of reward is drawn at random, so any one of the three will do.
  EXPECT_TRUE(Player().Jewel() == 50 || Player().playerData.accumulatedFootPrint == 5'003 ||
              Player().Heart() >= kIncome / 8);
}

TEST(SummerDuel, ResultsAndRewards) {
  using Input = Duel::eInputType;
  constexpr Input Rock = Input::Rock, Scissors = Input::Scissors, Paper = Input::Paper;
  using enum Duel::eResult;
  using enum CurrencyType;
  for (const auto& [winner, loser] : {std::pair{Rock, Scissors}, {Scissors, Paper}, {Paper, Rock}}) {
    EXPECT_EQ(Duel::GetResult(winner, loser), Win);
    EXPECT_EQ(Duel::GetResult(loser, winner), Lose);
    EXPECT_EQ(Duel::GetResult(winner, winner), Same);
  }
  // The rolls lie on both sides of each border: a win changes its reward at 33 and 66, the other
  // results at 50. Hearts are a share of the income of 1000, rounded down: an eighth is 125, a
  // sixteenth 62 and a thirty-second 31.
  const std::vector<std::tuple<Duel::eResult, int, Duel::Reward>> cases{
      {Win, 32, {Jewel, 50}},  {Win, 33, {FootPrint, 3}},       {Win, 65, {FootPrint, 3}},
      {Win, 66, {Heart, 125}}, {Same, 49, {Heart, 62}},         {Same, 50, {SeasonalPoint, 50}},
      {Lose, 49, {Heart, 31}}, {Lose, 50, {SeasonalPoint, 10}},
  };
  for (const auto& [result, roll, reward] : cases) EXPECT_EQ(Duel::RewardOf(result, roll, 1000), reward) << roll;
}

}  // namespace
