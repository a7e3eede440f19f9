/*
 * Plays quests and attendance presents over days that pass on a clock the test moves, and checks
 * what is paid, listed and reset. Counters are raised directly on the play data, and rewards are
 * taken either through the window or by TryGetReward. Tests about restarts play a first session
 * inside Earlier and go on from its save with StartAgain, whose argument is the time in between.
 */
#include "core/GameMain.h"
#include "data/spec/Options.h"
#include "data/spec/SpecDataManager.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestItemUI.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"

namespace {

// In seconds, the unit that Away and StartAgain take.
constexpr double kDay = 24 * 60 * 60;
// "Serve 50 cats today" and "Serve 50 cats".
constexpr int kDailyVisits = 2;
constexpr int kFirstVisits = 7;

// Returns null for a quest that is not in the list, which is how a claimed one-time quest looks
// after a restart. The list owns the quest, so look it up again after each start instead of
// keeping the pointer.
Quest* QuestWith(int id) {
  const auto found = std::ranges::find(QuestController::quests, id, &Quest::id);
  return found == QuestController::quests.end() ? nullptr : found->get();
}

// Penniless, with the quest button shown and no quest completed.
void Beginner(PlayerData& player) {
  SavedGame::Undisturbed(player);
  player.accumulatedFootPrint = 20;
  player.heart = player.jewel = 0;
}

class QuestScenario : public Scenario {};

TEST_F(QuestScenario, ADailyQuestPaysOnceADayAlsoAcrossARestart) {
  const int reward = 5;
  Earlier([&] {
    StartPlaying(Beginner, DateTime(2026, 7, 1, 12));
    // One visit short of the 50 needed, so neither the reward nor the badge may come yet.
    GamePlay().AddDailyVisitCount(49);
    EXPECT_FALSE(QuestWith(kDailyVisits)->TryGetReward());
    EXPECT_FALSE(NotificationView::IsEnabled("quest"));
    GamePlay().AddDailyVisitCount(1);
    EXPECT_TRUE(NotificationView::IsEnabled("quest"));
    Tap("buttonQuest");
    Wait(1);
    TakeReward("quest_2/buttonComplete");
    EXPECT_FALSE(Shown("quest_2"));
    EXPECT_FALSE(QuestWith(kDailyVisits)->TryGetReward());
    EXPECT_EQ(Player().Jewel(), reward);
  });
  // A minute later it is still the same day, so the claim must have been kept in the save.
  StartAgain(60);
  EXPECT_FALSE(QuestWith(kDailyVisits)->TryGetReward());
  EXPECT_FALSE(NotificationView::IsEnabled("quest"));
  EXPECT_EQ(Player().Jewel(), reward);

  // The window is open while the day changes.
  Tap("buttonQuest");
  Away(kDay);
  // The visits of the new day are added only after the quest has been reset, so that they count
  // for that day.
  Until([] { return !QuestWith(kDailyVisits)->Completed(); });
  GamePlay().AddDailyVisitCount(50);
  Away(60);
  Wait(1);
  TakeReward("quest_2/buttonComplete");
  EXPECT_EQ(Player().Jewel(), 2 * reward);
}

TEST_F(QuestScenario, AStartOnANewDayOpensDailyAndSeasonalQuestsButNoOneTimeQuest) {
  Earlier([&] {
    StartPlaying(Beginner, DateTime(2026, 10, 25, 12));
    GamePlay().AddDailyVisitCount(50);
    GamePlay().AddCumulativeCustomerVisit(100);
    for (Quest* quest : {QuestWith(kDailyVisits), QuestWith(kFirstVisits), QuestController::seasonalQuests[0].get()}) {
      EXPECT_TRUE(quest->TryGetReward());
      EXPECT_FALSE(quest->TryGetReward());
    }
    // Completed but left unclaimed: after the night its reward can no longer be taken.
    EXPECT_TRUE(QuestController::seasonalQuests[1]->Completed());
    Wait(1);
  });
  StartAgain(kDay);
  EXPECT_EQ(QuestWith(kFirstVisits), nullptr);
  EXPECT_FALSE(QuestWith(kDailyVisits)->IsClaimed());
  EXPECT_FALSE(QuestWith(kDailyVisits)->TryGetReward());
  EXPECT_FALSE(QuestController::seasonalQuests[1]->TryGetReward());
  // This one can be claimed with nothing done on the new day. Its two claims, one on each day,
  // make up the 100 points below.
  EXPECT_TRUE(QuestController::seasonalQuests[0]->TryGetReward());
  EXPECT_EQ(Player().SeasonalPoint(), 100);
}

TEST_F(QuestScenario, TheWindowListsDailyQuestsFirstAndThenByProgress) {
  StartPlaying(Beginner, DateTime(2026, 7, 1, 23, 58));
  // Half of the 50 visits that quest 2 asks for. Quest 7 gets its full 50 further down and still
  // has to stand behind the daily quests.
  GamePlay().AddDailyVisitCount(25);
  GamePlay().AddDailyCatnipCount(24);
  GamePlay().AddCumulativeCustomerVisit(50);
  Tap("buttonQuest");
  Wait(1);

  std::vector<std::string> rows;
  for (const QuestItemUI* row : PopupManager::GetPopup(Popup::Type::Quest)->node().GetAll<QuestItemUI>()) {
    if (row->node().ActiveSelf()) rows.push_back(row->node().name);
  }
  // Of the 26, those of the cleaner and of the mini-games are out of a beginner's reach.
  ASSERT_EQ(rows.size(), 24u);
  rows.resize(5);
  EXPECT_EQ(rows, (std::vector<std::string>{"quest_4", "quest_2", "quest_3", "quest_1", "quest_7"}));
  // Play began two minutes before midnight, so 30 seconds are left after about 90, within the
  // limit of 120.
  Until([] { return TextOf("PopupQuest/remainedTime").ends_with(" 00:00:30"); }, 120);
}

TEST_F(QuestScenario, EveryQuestOfTheBalanceFollowsACounter) {
  StartPlaying(SavedGame::Furnished);
  GamePlayData& play = GamePlay();
  // The counters in the braces must share one signature, or the type of the list cannot be
  // deduced. A quest whose key follows none of the counters raised here fails below with its id.
  for (const auto add :
       {&GamePlayData::AddCumulativeCustomerVisit, &GamePlayData::AddNumberOfKicks, &GamePlayData::AddMinigamePlayCount,
        &GamePlayData::AddDailyCleaningCount, &GamePlayData::AddCumulativeCleaningAmount,
        &GamePlayData::AddCumulativeCatnipCount, &GamePlayData::AddDailyCatnipCount, &GamePlayData::AddDailyVisitCount,
        &GamePlayData::AddDailyPlayTime}) {
    (play.*add)(100'000);
  }
  play.AddCumulativeHeartAcquisition(100'000'000);
  for (const CustomerSpecData& row : SpecDataManager::GetCustomerSpecDatas()) Player().AddCollection(row.id);

  for (const auto* list : {&QuestController::quests, &QuestController::seasonalQuests}) {
    for (const auto& quest : *list) {
      // The last of the decoration quests counts on the events' decorations.
      if (quest->Key() == "decoration_unlock_amount" && quest->TargetValue() > Player().DecorationCount()) continue;
      EXPECT_TRUE(quest->Completed()) << quest->id();
    }
  }
}

TEST_F(QuestScenario, TheFirstWeekGivesOnePresentADayAndSkipsNone) {
  Earlier([&] {
    StartPlaying(Beginner, DateTime(2026, 7, 1, 12));
    Tap("buttonAttendance");
    TakeReward("day_1");
    // A second tap on the same day must bring no reward window.
    Tap("day_1");
    EXPECT_FALSE(Shown("PopupReward"));
  });
  StartAgain(60);
  EXPECT_EQ(Player().Jewel(), OptionInt("ATTENDANCE_REWARD_D1"));
  Tap("buttonAttendance");
  Tap("day_2");
  EXPECT_EQ(Hud().Alert(), ToLocalizedString("attendance_fail"));

  const int64_t feet = Player().FootPrint();
  for (int day = 2; day <= 7; ++day) {
    // Three days pass before each present, and still the next number is due: days without a visit
    // delay the presents but use none up.
    Away(3 * kDay);
    Until("invitation");
    TakeReward(fmt::format("day_{}", day));
    EXPECT_EQ(Player().GetFirstAttendanceCount(), day);
  }
  const auto paid = [](int day) { return OptionInt(fmt::format("ATTENDANCE_REWARD_D{}", day)); };
  // A beginner starts without jewels and hearts, so these totals are the presents alone, while paw
  // prints are measured from the count taken before the loop.
  EXPECT_EQ(Player().Jewel(), paid(1) + paid(4) + paid(7));
  EXPECT_EQ(Player().Heart(), paid(2) + paid(5));
  EXPECT_EQ(Player().FootPrint() - feet, paid(3) + paid(6));
  Tap("PopupAttendance/buttonConfirm");
  EXPECT_FALSE(Shown("buttonAttendance"));
}

}  // namespace
