/*
 * Times the frames of one busy game, first in the hall and then with a window open over it, and
 * checks them against the targets. Windows still to be readied are dealt with first, so that their
 * cost is reported apart from the steady frames. Both scenes then go through the same steps, and
 * the second starts from wherever the first left the world.
 */
#include "measure/Trials.h"
#include "core/GameMain.h"
#include "measure/BareReplay.h"
#include "measure/BusyGame.h"
#include "measure/Gauges.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupPreparer.h"

namespace Trials {
namespace {

constexpr int kSettlingFrames = 30;
constexpr int kTimedFrames = 600;
constexpr int kReplayedFrames = 100;
constexpr int kSaves = 10;
constexpr int kFramesAfterSave = 3;
constexpr double kUndrawnSeconds = 600;
// Five minutes of frames: readying takes only what frames leave, so a slower machine takes longer.
constexpr int kMostReadyingFrames = 18'000;

// Each frame is replayed at once, so that both meet the same load on the machine.
void CompareWithBareSdl(BusyGame& game, Report& report) {
  std::vector<double> wholeMs;
  std::vector<double> bareMs;
  for (int frame = 0; frame < kReplayedFrames; ++frame) {
    // Made before the frame is drawn and outside both stopwatches, so its making counts for
    // neither side.
    const BareReplay replay;
    const Stopwatch whole;
    game.Draw(1);
    wholeMs.push_back(whole.WallMs());
    const Stopwatch bare;
    replay.Draw();
    bareMs.push_back(bare.WallMs());
  }
  Report::Note("a whole frame, median", Percentile(wholeMs, 50), "ms wall");
  // A ratio of two medians: 2.6 ms against 2 ms gives 1.3, which still meets the target.
  report.AtMost("against bare SDL drawing the same triangles", Percentile(wholeMs, 50) / Percentile(bareMs, 50),
                kMostTimesBareSdl, "x wall");
}

void TimeSaves(BusyGame& game, Report& report) {
  double longest = 0;
  for (int save = 0; save < kSaves; ++save) {
    // The save is part of the first of three frames and the longest of the three counts, so work
    // that spills into the next two is caught.
    longest = std::max(longest, game.Draw(kFramesAfterSave, [] { GameMain::Save(true); }).LongestMs());
  }
  report.AtMost("longest frame that saves to the device and the server", longest, kLongestFrameMs, "ms cpu");
}

void TimeScene(BusyGame& game, int mostDrawCalls, Report& report) {
  const std::vector<Popup*> windows = PopupManager::Opened();
  game.Draw(kSettlingFrames);
  const BusyGame::Frames frames = game.Draw(kTimedFrames);
  Report::Note("logic, layout and batching, median", Percentile(frames.workMs, 50), "ms cpu");
  // Of 600 frames this takes the 594th in rising order, so the six slowest do not decide it.
  report.AtMost("logic, layout and batching, 99th percentile", Percentile(frames.workMs, 99), kMostWorkMs, "ms cpu");
  Report::Note("logic, layout and batching, longest", frames.LongestMs(), "ms cpu");
  report.AtMost("draw calls, most", frames.mostDrawCalls, mostDrawCalls);
  CompareWithBareSdl(game, report);
  TimeSaves(game, report);
  // A window that came or went during the drawn frames would have changed what was timed, so the
  // figures are given up.
  if (PopupManager::Opened() != windows) throw std::runtime_error("another window got in the way");

  const Stopwatch watch;
  game.Skip(kUndrawnSeconds);
  // 600 seconds played in 3 give 200, just enough.
  report.AtLeast("speed without drawing, against real time", kUndrawnSeconds * 1000 / watch.WallMs(),
                 kLeastTimesRealTime, "x wall");
  Report::Note("speed without drawing, by the frame thread's time", kUndrawnSeconds * 1000 / watch.CpuMs(), "x cpu");
}

// In the first seconds in the hall, the slower windows are readied ahead, in what each frame leaves of its time.
void TimeReadying(BusyGame& game, Report& report) {
  BusyGame::Frames frames;
  while (!PopupPreparer::Done()) {
    if (std::ssize(frames.workMs) == kMostReadyingFrames) throw std::runtime_error("the windows were never readied");
    frames.Add(game.Draw(1));
  }
  // Nothing was drawn if all was ready at the outset, and an empty list has neither a percentile
  // nor a longest.
  if (frames.workMs.empty()) return;
  Report::Note("frames that ready windows ahead", static_cast<double>(frames.workMs.size()));
  Report::Note("their logic, layout, batching and readying, median", Percentile(frames.workMs, 50), "ms cpu");
  report.AtMost("the same, 99th percentile", Percentile(frames.workMs, 99), kMostWorkMs, "ms cpu");
  report.AtMost("the same, longest", frames.LongestMs(), kLongestFrameMs, "ms cpu");
}

}  // namespace

void Frames(const Setup& setup, Report& report) {
  BusyGame game(setup.game);
  Report::Heading("The furnished hall, with " + BusyGame::Census());
  TimeReadying(game, report);
  TimeScene(game, kMostDrawCallsInWorld, report);

  Report::Heading("The Catalogue, open over " + BusyGame::Census());
  PopupManager::OpenPopup(Popup::Type::Order);
  TimeScene(game, kMostDrawCallsWithWindow, report);
}

}  // namespace Trials
