/*
 * Lets several simulated players live through many days of the game, and prints their diaries side
 * by side. Each seed has a process that runs at the same time as the others, and starts a further
 * process for each day, one after another. The days hand on their state through a profile and a
 * diary in a shared folder. The parent waits for all seeds before it reads the diaries.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "drive/Driver.h"
#include "drive/player/PlainPlayer.h"
#include "pacing/Diary.h"
#include "pacing/Report.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// The start of the longest stretch of the year without a seasonal event.
const DateTime kFirstMorning{2026, 6, 11, 8, 0, 0};
constexpr int kVisitsADay = 3;
constexpr double kVisitSeconds = 15 * 60;
constexpr double kSecondsFromVisitToVisit = 6 * 3600;
constexpr double kSecondsBetweenNotes = 10;

// The day's process writes this file, and both the next day and the final report read it.
fs::path DiaryFile(const fs::path& folder, int seed) { return folder / fmt::format("diary-{}.json", seed); }

void PlayVisit(PlainPlayer& player, Diary& diary, int day) {
  const int purchases = Diary::CountPurchases();
  // By the game's clock. Goals are looked at after each stretch of about ten seconds, which is
  // also how exact their times are.
  for (const double end = Time::Now() + kVisitSeconds; Time::Now() < end;) {
    const double start = Time::Now();
    player.Play(kSecondsBetweenNotes);
    // Adds the time that really went by, in case a stretch runs longer than asked, and does so
    // before the goals are noted with it.
    diary.secondsPlayed += Time::Now() - start;
    diary.NoteGoals(day);
  }
  diary.NoteVisit(day, purchases);
}

// The game is launched in the morning, and waits in the background between the day's visits.
void PlayDay(const fs::path& folder, int seed, int day) {
  Driver driver({.game = {.profile = folder / fmt::format("profile-{}", seed), .language = "en"},
                 .now = kFirstMorning.AddDays(day - 1),
                 .seed = static_cast<uint64_t>(seed) << 32 | static_cast<uint64_t>(day)});
  driver.Onboard();
  Diary diary = Diary::Read(DiaryFile(folder, seed));
  for (int visit = 0; visit < kVisitsADay; ++visit) {
    // Visits start six hours apart, so the 15 minutes just played come off: 21600 - 900 = 20700
    // seconds away.
    if (visit > 0) driver.Away(kSecondsFromVisitToVisit - kVisitSeconds);
    PlainPlayer player(driver);
    PlayVisit(player, diary, day);
  }
  // Written once the day is over, so a day that breaks off leaves the diary as it stood the day
  // before.
  diary.Write(DiaryFile(folder, seed));
}

// A process runs the game only once.
pid_t Fork(const std::string& name, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + name);
  if (child > 0) return child;
  try {
    // The child must not return from here: it would go on with the parent's loop, and on its way
    // out remove the scratch folder that others still use.
    work();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    _exit(1);
  }
  _exit(0);
}

bool Succeeded(pid_t child) {
  int status = 0;
  // A zero status means a normal exit with 0; an end by a signal gives another value.
  return waitpid(child, &status, 0) == child && status == 0;
}

void PlaySeed(const fs::path& folder, int seed, int days) {
  // Twelve visits in the diary are four days, so play goes on with day 5. If enough days are there
  // already, nothing is played.
  const auto played = static_cast<int>(Diary::Read(DiaryFile(folder, seed)).visits.size()) / kVisitsADay;
  for (int day = played + 1; day <= days; ++day) {
    const std::string name = fmt::format("day {}", day);
    // Waits for each day, since the next one builds on its files.
    if (!Succeeded(Fork(name, [&] { PlayDay(folder, seed, day); }))) throw std::runtime_error(name + " failed");
  }
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App commandLine("Lets the plain player play three visits a day, and prints when it reached what");
  int days = 60;
  int seeds = 3;
  fs::path folder;
  commandLine.option_defaults()->always_capture_default();
  commandLine.add_option("--days", days)->check(CLI::PositiveNumber);
  commandLine.add_option("--seeds", seeds, "Players, each on a core of its own")->check(CLI::PositiveNumber);
  commandLine.add_option("--keep", folder, "Keeps profiles and diaries in this folder, and goes on from those in it");
  CLI11_PARSE(commandLine, argc, argv);

  // Declared out here so that the folder lasts until the report is printed.
  std::optional<TemporaryFolder> scratch;
  if (folder.empty()) folder = scratch.emplace().path();
  fs::create_directories(folder);

  std::vector<pid_t> players;
  for (int seed = 1; seed <= seeds; ++seed) {
    players.push_back(Fork(fmt::format("seed {}", seed), [&] { PlaySeed(folder, seed, days); }));
  }
  // Counting waits for every player, even after one has failed.
  if (std::ranges::count_if(players, Succeeded) < seeds) return 1;

  std::vector<Diary> diaries;
  for (int seed = 1; seed <= seeds; ++seed) diaries.push_back(Diary::Read(DiaryFile(folder, seed)));
  PrintReport(diaries);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "tibblefold-pacing: {}\n", error.what());
  return 1;
}
