/*
 * Carries one profile through successive runs of the game, each starting some time after the clock
 * of the last one stopped. TryEach builds a household for each seed and hands it to the test,
 * which takes options from NextLaunch and passes them to Play or Run. The game's clock is copied
 * to a Shared value after each frame, so that NextLaunch can go on from it even if the run was in
 * another process.
 */
#include "break/Household.h"

#include "break/Monkey.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "drive/SavedGame.h"
#include "engine/net/Http.h"

namespace {

constexpr double kLongestBreak = 3 * 24 * 3600;

// Enough to buy for a while and then to run short, with every first meeting and hint still to come.
void Middling(PlayerData& player) {
  player.heart = 3'000'000;
  player.jewel = 300;
  player.clam = 20'000;
  player.seasonalPoint = 1'500;
  player.accumulatedFootPrint = 1'500;
}

// With nullopt nothing is installed before the first run, while the empty Edit of "early" still
// goes through Install.
struct StartingPoint {
  std::string_view name;
  std::optional<SavedGame::Edit> save;
};

// The two lists have lengths without a common factor, so that successive seeds go through every pair.
const StartingPoint kStages[] = {
    {"late", SavedGame::Furnished}, {"new", std::nullopt},     {"middle", Middling},
    {"early", SavedGame::Edit()},   {"rich", SavedGame::Rich},
};
const DateTime kDates[] = {{2026, 7, 1, 12, 0, 0},  {2026, 8, 2, 9, 0, 0},  {2026, 10, 25, 23, 58, 0},
                           {2026, 12, 2, 18, 0, 0}, {2027, 2, 4, 12, 0, 0}, {2027, 4, 17, 12, 0, 0}};

}  // namespace

// Seed 7 gives stage 7 % 5 = 2, "middle", and date 7 % 6 = 1, 2 August 2026. The pairs repeat
// after 30 seeds.
Household::Household(int seed) : dice(seed), stage_(seed % std::size(kStages)) {
  *now_ = kDates[seed % std::size(kDates)];
}

bool Household::TryEach(const Trial& trial, const std::function<void(Household&)>& test) {
  const int failed = Process::RunAll(trial.seeds, trial.jobs, [&](int index) {
    const int seed = trial.firstSeed + index;
    Household household(seed);
    // Put together before the test, whose runs move the date on.
    const std::string title =
        fmt::format("seed {} ({}, from {})", seed, kStages[household.stage_].name, household.now_->ToString());
    try {
      test(household);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{} FAILED: {}; see {}", title, error.what(), household.KeepProfile()));
    }
    fmt::print("{} passed\n", title);
  });
  fmt::print("{} of {} seeds failed\n", failed, trial.seeds);
  return failed == 0;
}

Driver::Options Household::NextLaunch() {
  Driver::Options launch{.game = {.profile = profile_.path(), .language = "en"}, .now = *now_, .seed = dice.Seed()};
  if (dice.OneIn(4)) launch.height = launch.width * 21 / 9;
  if (std::exchange(launched_, true)) {
    launch.now = launch.now.AddSeconds(dice.Magnitude(1, kLongestBreak));
  } else if (const auto& save = kStages[stage_].save) {
    // The reference is to an element of a static array, so it outlives this call.
    launch.prepare = [&save] { SavedGame::Install(*save); };
  }
  *now_ = launch.now;
  return launch;
}

void Household::Play(const Driver::Options& launch, const std::function<void(Driver&, Monkey&)>& play) {
  Process::StillAlive();
  Driver::Options options = launch;
  options.afterFrame = [&] {
    *now_ = Clock::Now();
    // A hook of the caller's replaces the wait for the network, so it must wait itself if it needs
    // to.
    launch.afterFrame ? launch.afterFrame() : Http::WaitUntilIdle();
  };
  Driver driver(options);
  Monkey monkey(driver, launch.seed, profile_ / "moves.txt");
  try {
    play(driver, monkey);
  } catch (const std::exception&) {
    // Taken here because the driver still exists.
    Driver::Shot(profile_ / "failure.png");
    throw;
  }
}

void Household::Run(const Driver::Options& launch, const std::function<void(Driver&, Monkey&)>& play) {
  Process([&] { Play(launch, play); }).Join();
}

std::string Household::KeepProfile() const {
  const std::string kept = profile_.path().string() + "-failed";
  std::filesystem::rename(profile_.path(), kept);
  return kept;
}
