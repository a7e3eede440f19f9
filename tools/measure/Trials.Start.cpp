/*
 * Launches the driver program several times, each with a folder of its own, and judges the median
 * time until it reports its first frame.
 */
#include "measure/Trials.h"
#include "measure/Gauges.h"
#include "measure/Program.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kLaunches = 5;

// The driver stands in for the window, so the time includes writing the frame to a file.
double FirstFrameMs(const Driver::Options& game) {
  const TemporaryFolder folder;
  std::ofstream(folder / "script") << "shot " << (folder / "frame.png").string();
  const Stopwatch watch;
  // Declared after the folder, so it is closed first, which waits for the program to end before
  // its files go. The time is read before that, and leaves out the shutdown.
  Program driver("tibblefold-drive", fmt::format("--size {}x{} --language {} '{}'", game.width, game.height,
                                                 game.game.language, (folder / "script").string()));
  if (!driver.NextLine().starts_with(R"({"ok":true)")) throw std::runtime_error("the driver drew no frame");
  return watch.WallMs();
}

}  // namespace

void Trials::Start(const Setup& setup, Report& report) {
  Report::Heading("Starting on a new profile");
  std::vector<double> times(kLaunches);
  std::ranges::generate(times, [&] { return FirstFrameMs(setup.game); });
  // Of five launches, the third fastest.
  report.AtMost("from launch to the first frame, median", Percentile(times, 50), kLatestFirstFrameMs, "ms wall");
}
