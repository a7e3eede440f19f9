/*
 * Runs the game through absences, restarts and idle minutes, and checks what the clock alone pays,
 * refills, saves or restores. A test shapes a save in the function it gives to StartPlaying, moves
 * time with Away or Wait, then compares player data with values read beforehand. Runs wrapped in
 * Earlier come before the last one and hand it their stored state, so their order is part of the
 * test.
 */
#include "cats/WatingSystem.h"
#include "core/GameMain.h"
#include "data/spec/Options.h"
#include "progression/tutorial/TutorialSystem.h"
#include "support/Scenario.h"
#include "world/pickups/DroppedCurrency.h"

namespace {

using IdleLoopScenario = Scenario;

size_t CatsAbout() {
  const WatingSystem& line = *GameMain::Instance().watingSystem;
  return line.waitingCustomerList.size() + line.inClassCustomerList.size();
}

// Without dogs, so that pickups stay where they are.
void Alone(PlayerData& player) {
  SavedGame::Undisturbed(player);
  player.staffDatas.clear();
}

TEST_F(IdleLoopScenario, TheBackgroundStopsPlayAndTheReturnPaysTheDesk) {
  StartPlaying(SavedGame::Furnished);
  Player().ResetInfrontAmount();
  const double lastLogin = Player().LastLogin();
  Away(50);
  Wait(0.1);
  EXPECT_EQ(Player().LastLogin(), lastLogin) << "a short absence counts for nothing";

  const int playTime = GamePlay().playTime;
  const int64_t before = Player().InFront();
  Away(3600);
  Wait(0.1);
  // The hour away is not play time, so the counter may move by one second at most.
  EXPECT_LE(GamePlay().playTime, playTime + 1);
  EXPECT_NEAR((Clock::Now() - GameMain::ServerDateTime()).TotalSeconds(), 0, 1.1);
  // The option is the number of minutes that fill the whole capacity. With a capacity of 1000 and
  // 500 minutes, an hour would pay 60 * 1000 / 500 = 120, give or take one percent.
  const double hourly = 60.0 * static_cast<double>(Player().Capacity()) / Option("INFRONT_TOTAL_MIN");
  EXPECT_GT(hourly, 0);
  EXPECT_NEAR(static_cast<double>(Player().InFront() - before), hourly, hourly / 100);
}

TEST_F(IdleLoopScenario, ANewDayIsNoticedOnceOnReturn) {
  StartPlaying(Alone);
  GamePlay().periodicAttendanceCount = 0;
  Away(24 * 3600);
  Until([] { return GamePlay().periodicAttendanceCount == 1; });
  // Set back to zero so that a second count after the two-minute absence would show.
  GamePlay().periodicAttendanceCount = 0;
  Away(120);
  Wait(1);
  EXPECT_EQ(GamePlay().periodicAttendanceCount, 0);
}

TEST_F(IdleLoopScenario, ARestoredPickupSurvivesAQuitBeforeItHasLanded) {
  Earlier([&] {
    StartPlaying(Alone);
    DroppedCurrency::Drop(CurrencyType::Heart, 123, {0, -3});
    DroppedCurrency::Drop(CurrencyType::FootPrint, 1, {2, -3});
    Until([] { return DroppedCurrency::onField.size() == 2; });
  });
  // This run ends without waiting for the pickups to land, and must still leave both for the next
  // start.
  Earlier([&] { StartAgain(); });
  StartAgain();
  Wait(1.5);
  ASSERT_EQ(DroppedCurrency::onField.size(), 2u);
  EXPECT_EQ(std::ranges::count(DroppedCurrency::onField, 123, &DroppedCurrency::Amount), 1);
}

TEST_F(IdleLoopScenario, PickupsOfTheTutorialAreNotRestoredOnTopOfThemselves) {
  Start();
  driver().PassTitle();
  DroppedCurrency::Drop(CurrencyType::Clam, 9, {0, -3});
  Until([] { return DroppedCurrency::onField.size() == 1; });
  TutorialSystem::EndTutorial();
  Wait(2);
  EXPECT_GT(GamePlay().playTime, 0);
  EXPECT_EQ(std::ranges::count(DroppedCurrency::onField, CurrencyType::Clam, &DroppedCurrency::currencyType), 1);
}

TEST_F(IdleLoopScenario, AStartCatchesUpOnWhatCameDue) {
  StartPlaying([](PlayerData& player) {
    Alone(player);
    player.lastLogin -= 3600'000;
    // Its time is the present moment, so the entry is already due at the start; level 4 is
    // expected to have become 2.
    player.staffDatas.emplace_back(6, Clock::Now()).level = 4;
    player.gamePlayData.catnipBoostTimeStr = Clock::Now().AddDays(-1);
    Preferences::SetString("staff_login_bonus_2", Clock::Now().AddDays(1).ToString());
  });
  Wait(2);
  EXPECT_EQ(CatsAbout(), 6u);
  EXPECT_EQ(Player().GetStaff(6)->level, 2);
  EXPECT_GE(Player().Heart(), 35'000'000);
  EXPECT_EQ(GamePlay().catnipBoostCount, OptionInt("CATNIP_BOOST_MAX"));
  EXPECT_NE(Preferences::GetString("staff_login_bonus_2"), "");
  EXPECT_EQ(Preferences::GetInt("last_version"), 10801);
}

TEST_F(IdleLoopScenario, AMinutePaysItsHeartsAndIsSaved) {
  StartPlaying([](PlayerData& player) {
    SavedGame::Furnished(player);
    player.staffDatas.clear();
  });
  Wait(59);
  // Read at 59 seconds. The next 1.5 cross a single minute mark, so the gain must equal one
  // payment.
  const int64_t hearts = Player().Heart();
  const std::string saved = Preferences::GetString("playerdata");
  Wait(1.5);
  EXPECT_GT(Player().HeartAcq(), 0);
  EXPECT_EQ(Player().Heart(), hearts + Player().HeartAcq());
  EXPECT_EQ(GamePlay().playTime, 60);
  EXPECT_NE(Preferences::GetString("playerdata"), saved);
}

}  // namespace
