#include "break/Household.h"
#include "break/Monkey.h"
#include "break/UnreliableServer.h"
#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "engine/net/Http.h"

namespace {

constexpr int kMoves = 300;
constexpr int kMovesBetweenErrands = 25;
constexpr double kSecondsToOpen = 0.4;
constexpr double kSecondsToStart = 120;

// After lost probes the game says so, and offers only to quit.
bool GaveUp() { return Loop::Quitting() || Driver::CanTap("buttonQuit"); }

// Left to itself the monkey would seldom do what asks the server.
void RunErrand(Driver& driver, Dice& dice) {
  static const std::vector<std::string_view> kErrands[] = {
      {"buttonPost", "buttonGetReward", "buttonGetReward"},
      {"buttonSettings", "buttonCoupon", "PopupSettings/buttonConfirm"},
  };
  if (!GameMain::initialized) return;
  GameMain::Save(true);
  driver.Away(dice.Magnitude(1, 3600));
  driver.Back();
  if (Driver::Shown("PopupExitGame")) driver.Back();
  for (const std::string_view name : dice.Pick(kErrands)) {
    driver.Wait(kSecondsToOpen);
    const Sight sight;
    const auto found = sight.Find(name);
    const auto point = found.empty() ? std::nullopt : sight.TapPoint(*found.front());
    if (point) driver.Tap(Screen::ToWindow(*point));
  }
}

void Endure(Driver& driver, Monkey& monkey, Dice& dice) {
  const auto asksOrPlays = [] { return GameMain::initialized || Preferences::GetInt("age") == 0; };
  driver.WaitFor([&] { return asksOrPlays() || GaveUp(); }, kSecondsToStart);
  for (int move = 1; move <= kMoves && !Loop::Quitting(); ++move) {
    monkey.Move();
    if (move % kMovesBetweenErrands != 0) continue;
    if (GaveUp()) return;
    RunErrand(driver, dice);
  }
}

// A run against that server, which first misbehaves or not. In the end it behaves, and the game must be playable,
// with no less play time than the last run had saved.
void PlayOnBadNetwork(Household& household, bool misbehave, int& playTime, UnreliableServer::Tally& tally) {
  Driver::Options launch = household.NextLaunch();
  Process([&] {
    UnreliableServer server(launch.game.profile / "unreliable.db", launch.seed, tally);
    if (!misbehave) server.Behave();
    launch.game.server = server.BaseUrl();
    // The frames go on while a reply is held back, and wait for whatever else is under way.
    launch.afterFrame = [&] {
      if (!misbehave) return Http::WaitUntilIdle();
      for (Http::Poll(); !server.Settled(); Http::Poll()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    };
    household.Play(launch, [&](Driver& driver, Monkey& monkey) {
      if (misbehave) {
        Endure(driver, monkey, household.dice);
        server.Behave();
        misbehave = false;
        driver.Wait(1);
        if (GaveUp()) return;
      }
      monkey.FindWayOut();
      if (GamePlay().playTime < playTime) throw std::runtime_error("the save has gone back in time");
      GameMain::Save(true);
      playTime = GamePlay().playTime;
      driver.Step();
    });
  }).Join();
}

}  // namespace

bool TryBadNetwork(const Trial& trial) {
  const Shared<UnreliableServer::Tally> tally;
  const bool passed = Household::TryEach(trial, [&](Household& household) {
    const Shared<int> playTime;
    for (int round = 0; round < trial.rounds; ++round) PlayOnBadNetwork(household, true, *playTime, *tally);
    PlayOnBadNetwork(household, false, *playTime, *tally);
  });
  fmt::print("{} requests, of which {} were answered badly\n", tally->requests.load(), tally->spoiled.load());
  return passed;
}
