#include <atomic>

#include "break/Household.h"
#include "break/Monkey.h"
#include "core/Prelude.h"

namespace {

constexpr double kShortestRun = 100;
constexpr double kLongestRun = 10'000;
constexpr int kMovesBetweenChecks = 400;

struct Tally {
  std::atomic<int64_t> moves, runs, waysOut;
};

void PlayOneRun(Household& household, int& movesLeft, Tally& tally) {
  const int moves = std::min(movesLeft, static_cast<int>(household.dice.Magnitude(kShortestRun, kLongestRun)));
  const bool last = moves == movesLeft;
  const bool patient = household.dice.OneIn(2);
  ++tally.runs;
  household.Run(household.NextLaunch(), [&](Driver& driver, Monkey& monkey) {
    if (patient) driver.PassTitle();
    for (int move = 1; move <= moves && !Loop::Quitting(); ++move) {
      --movesLeft;
      ++tally.moves;
      monkey.Move();
      // Other runs end in the middle of whatever is going on.
      if (Loop::Quitting() || (move % kMovesBetweenChecks != 0 && !(last && move == moves))) continue;
      monkey.FindWayOut();
      ++tally.waysOut;
    }
  });
}

}  // namespace

bool TryRandomTaps(const Trial& trial) {
  const Shared<Tally> tally;
  const bool passed = Household::TryEach(trial, [&](Household& household) {
    const Shared<int> movesLeft;
    for (*movesLeft = trial.rounds; *movesLeft > 0;) PlayOneRun(household, *movesLeft, *tally);
  });
  fmt::print("{} moves in {} runs of the game; the way out was found {} times\n", tally->moves.load(),
             tally->runs.load(), tally->waysOut.load());
  return passed;
}
