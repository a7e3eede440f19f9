#include <atomic>
#include <thread>

#include "break/Household.h"
#include "break/Monkey.h"
#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "engine/net/Http.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr std::chrono::microseconds kFrame(1'000'000 / kFramesPerSecond);
constexpr int kMostFramesLost = 2 * kFramesPerSecond;
// The title takes the first four.
constexpr int kLongestPlaySeconds = 16;

// Things of the save that only ever grow.
using Progress = std::array<int64_t, 6>;

Progress ProgressNow() {
  if (!PlayerDataManager::Initialized || !GamePlay().tutorialFinished) return {};
  const PlayerData& player = Player().playerData;
  return {GamePlay().playTime,
          GamePlay().cumulativeHeartAcquisition,
          GamePlay().cumulativeCustomerVisit,
          player.accumulatedFootPrint,
          std::ssize(player.collectionDatas),
          std::ssize(player.purchasedDecorationDataList)};
}

// The progress after each frame of a run, where it outlives that run.
struct Diary {
  std::array<Progress, 4 * kLongestPlaySeconds * kFramesPerSecond> pages;
  std::atomic<int> frames;

  int FramesLost(const Progress& kept) const {
    const auto isKept = [&](const Progress& page) { return std::ranges::equal(page, kept, std::less_equal()); };
    return static_cast<int>(pages.begin() + frames - std::find_if_not(pages.begin(), pages.begin() + frames, isKept));
  }
};

struct KillTally {
  std::atomic<int> kills, inPlay, mostFramesLost;
};

void PlayUntilKilled(Household& household, Diary& diary) {
  using std::chrono::steady_clock;
  Driver::Options launch = household.NextLaunch();
  launch.afterFrame = [&diary, due = steady_clock::now()]() mutable {
    if (diary.frames < std::ssize(diary.pages)) {
      diary.pages[diary.frames] = ProgressNow();
      ++diary.frames;
    }
    due = std::max(due + kFrame, steady_clock::now());
    std::this_thread::sleep_until(due);
  };
  const Process game([&] {
    household.Play(launch, [](Driver&, Monkey& monkey) {
      while (!Loop::Quitting()) monkey.Move();
    });
  });
  // Counted in the game's frames, so that a busy machine gets as far as an idle one; then anywhere within a frame.
  const auto frames = static_cast<int>(household.dice.Below(kLongestPlaySeconds * kFramesPerSecond));
  while (diary.frames < frames && game.Running()) std::this_thread::sleep_for(kFrame);
  std::this_thread::sleep_for(kFrame * household.dice.Between(0, 2));
  game.Kill();
}

void StartAgain(Household& household, const Diary& diary, KillTally& tally) {
  std::optional<Progress> kept;
  Driver::Options launch = household.NextLaunch();
  launch.afterFrame = [&] {
    Http::WaitUntilIdle();
    if (!kept && PlayerDataManager::Initialized) kept = ProgressNow();
  };
  household.Run(launch, [&](Driver& driver, Monkey&) {
    driver.PassTitle();
    if (Preferences::HasKey("playerdata_unreadable")) throw std::runtime_error("the save cannot be read");
    const int lost = diary.FramesLost(kept.value());
    if (lost > kMostFramesLost) throw std::runtime_error(fmt::format("the last {} frames were lost", lost));
    for (int most = tally.mostFramesLost; most < lost && !tally.mostFramesLost.compare_exchange_weak(most, lost);) {
    }
    // Nothing is saved until a new player is through the tutorial.
    if (!GamePlay().tutorialFinished && household.dice.OneIn(2)) driver.FinishTutorial();
  });
}

}  // namespace

bool TryKills(const Trial& trial) {
  const Shared<KillTally> tally;
  const bool passed = Household::TryEach(trial, [&](Household& household) {
    for (int round = 0; round < trial.rounds; ++round) {
      const Shared<Diary> diary;
      PlayUntilKilled(household, *diary);
      ++tally->kills;
      if (diary->FramesLost({}) > 0) ++tally->inPlay;
      StartAgain(household, *diary, *tally);
    }
  });
  fmt::print("{} kills, {} of them with a save loaded; at most {:.2f} s of play were lost\n", tally->kills.load(),
             tally->inPlay.load(), static_cast<double>(tally->mostFramesLost) / kFramesPerSecond);
  return passed;
}
