/*
 * Checks how free plays, advert plays and the twelve-hour refill limit entry to the minigames. The
 * parameterized suite walks the camera to a host, enters and leaves its game through Play, and
 * watches the counter and period end named by the host's allowance. The bee game has a test of its
 * own, which starts from its popup and works at the lower limit of the counter.
 */
#include "core/GameMain.h"
#include "minigames/PlayAllowance.h"
#include "minigames/bee/MiniGame.h"
#include "support/Scenario.h"
#include "ui/popup/PopupManager.h"
#include "world/WorldCamera.h"

namespace {

struct Host {
  std::string node;
  int column, row;
  const PlayAllowance& allowance;
  // The taps that leave its game.
  std::vector<std::string> leave;
};

// GoogleTest finds this overload by argument lookup and prints the node's name for a parameter
// instead of its raw bytes.
void PrintTo(const Host& host, std::ostream* out) { *out << host.node; }

class MiniGameHostScenario : public Scenario, public testing::WithParamInterface<Host> {
 protected:
  void Play(std::string_view button) {
    Tap(GetParam().node);
    Tap(button);
    EXPECT_TRUE(MiniGame::IsOpened);
    for (const std::string& name : GetParam().leave) Tap(name);
  }
};

TEST_P(MiniGameHostScenario, ThreeFreePlaysThenAdvertsUntilTwelveHoursHavePassed) {
  const Host& host = GetParam();
  StartPlaying(SavedGame::Furnished);
  WorldCamera::SetForceX(host.column);
  WorldCamera::SetForceY(host.row);
  Wait(2);
  // The allowance holds pointers to members. Binding references lets the later checks read the
  // live values.
  const int& count = GamePlay().*host.allowance.count;
  const Moment& periodEnd = GamePlay().*host.allowance.periodEnd;
  const std::string bubble = host.node + "/bubbleRect";
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(Shown(bubble));

  Play("buttonPlay");
  // A copy, unlike periodEnd, so the last comparison can show that later plays did not move the
  // period.
  const Moment stamp = periodEnd;
  EXPECT_NEAR((*stamp - GameMain::ServerDateTime()).TotalHours(), 12, 0.01);
  Play("buttonPlay");
  Play("buttonPlay");
  EXPECT_FALSE(Shown(bubble));
  Play("buttonPlayAd");
  Wait(61);
  // Three free plays bring 3 down to 0 and the advert play makes it -1.
  EXPECT_EQ(count, -1);
  EXPECT_EQ(periodEnd, stamp);

  Away(12 * 3600);
  Wait(61);
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(Shown(bubble));
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, MiniGameHostScenario,
    testing::Values(Host{"Jindo", 0, -1, PlayAllowance::kShuffle, {"MiniGameFindGoal/buttonExit", "buttonFinishGame"}},
                    Host{"Sapsal", 0, 1, PlayAllowance::kCard, {"MiniGameMatchCard/buttonExit", "buttonFinishGame"}},
                    Host{"prop_21", -1, 0, PlayAllowance::kBasketball, {"exitButton"}}));

using BeeEntryScenario = Scenario;

TEST_F(BeeEntryScenario, AdvertPlaysEndBelowMinusFive) {
  StartPlaying(SavedGame::Rich);
  // One more advert play is allowed from here and takes the count to -6; the next must be refused
  // with the popup still open.
  GamePlay().miniGameCount = -5;
  PopupManager::OpenPopup(Popup::Type::Corgi);
  Tap("buttonPlayAd");
  Tap("MiniGame/buttonExit");
  PopupManager::OpenPopup(Popup::Type::Corgi);
  Tap("buttonPlayAd");
  EXPECT_FALSE(MiniGame::IsOpened);
  EXPECT_TRUE(PopupManager::IsOpened(Popup::Type::Corgi));

  PlayAllowance::kBee.RefillIfDue();
  EXPECT_EQ(GamePlay().miniGameCount, -6) << "without a period only a count of exactly 0 is refilled";
}

}  // namespace
