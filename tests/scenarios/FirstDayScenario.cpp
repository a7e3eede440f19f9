/*
 * Plays a new player's first day as one earlier session and two later visits, and checks that each
 * later visit adds decorations while the garden stays locked.
 */
#include "support/Scenario.h"

namespace {

constexpr double kMinute = 60;
constexpr double kVisit = 15 * kMinute;
constexpr double kBetweenVisits = 6 * 60 * kMinute;

using FirstDayScenario = Scenario;

TEST_F(FirstDayScenario, ANewPlayerGetsAToyAndADogAtOnceAndSomethingNewInEveryVisit) {
  Earlier([&] {
    Start();
    driver().Play(3 * kMinute);
    EXPECT_GT(Player().ToolCount(), 1);
    driver().Play(kVisit - 3 * kMinute);
    EXPECT_GT(Player().StaffCount(), 1);
    EXPECT_EQ(Player().GetFirstAttendanceCount(), 1);
  });

  const auto visit = [&] {
    // The count is taken anew on each call, so decorations gained before this visit cannot satisfy
    // the check below.
    const int decorations = Player().DecorationCount();
    driver().Play(kVisit);
    EXPECT_GT(Player().DecorationCount(), decorations);
  };
  options.now = options.now.AddSeconds(kBetweenVisits / 2);
  Start();
  driver().Onboard();
  visit();
  Away(kBetweenVisits);
  visit();

  EXPECT_GT(GamePlay().guideIndex, 15);
  EXPECT_FALSE(Player().GetCompletedQuestIds().empty());
  EXPECT_TRUE(Player().IsCollectedCustomer("special_1"));
  EXPECT_FALSE(Player().GardenUnlocked());
}

}  // namespace
