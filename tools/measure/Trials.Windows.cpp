#include "measure/Trials.h"
#include "measure/BusyGame.h"
#include "measure/Gauges.h"
#include "measure/WindowTour.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupPreparer.h"

namespace {

// Until a window has popped in.
constexpr int kOpeningFrames = 18;
// Of which these are kept as pictures, when asked.
constexpr int kShotFrames = 3;
// As in the first seconds of play in the house, which let go of the title's pictures a second after it was last shown.
constexpr int kSettlingFrames = 90;

}  // namespace

void Trials::Windows(const Setup& setup, Report& report) {
  BusyGame game(setup.game);
  game.Draw(kSettlingFrames);
  // And as after the first seconds of play, the slower windows are readied.
  while (!PopupPreparer::Done()) game.Draw(1);
  Report::Heading(
      fmt::format("The first opening of each of the {} windows, over that hall", WindowTour::Windows().size()));
  std::vector<double> longestMs;
  int mostDrawCalls = 0;
  int mostUnfinished = 0;
  for (const Popup::Type window : WindowTour::Windows()) {
    BusyGame::Frames frames = game.Draw(1, [&game, window] {
      if (!WindowTour::Open(window)) throw std::runtime_error(fmt::format("{} did not open", Popup::NameOf(window)));
      game.Watch(&PopupManager::GetPopup(window)->node());
    });
    for (int frame = 1; frame < kOpeningFrames; ++frame) {
      if (!setup.shots.empty() && frame <= kShotFrames) {
        Screen::SaveLastFrame(setup.shots / fmt::format("{}-{}.png", Popup::NameOf(window), frame));
      }
      frames.Add(game.Draw(1));
    }
    game.Watch(nullptr);
    if (setup.verbose || frames.LongestMs() > kLongestFrameMs || frames.mostDrawCalls > kMostDrawCallsWithWindow ||
        frames.unfinished > 0) {
      Report::Note(fmt::format("  {} ({} draw calls)", Popup::NameOf(window), frames.mostDrawCalls), frames.LongestMs(),
                   fmt::format("ms cpu, {} unfinished", frames.unfinished));
    }
    longestMs.push_back(frames.LongestMs());
    mostDrawCalls = std::max(mostDrawCalls, frames.mostDrawCalls);
    mostUnfinished = std::max(mostUnfinished, frames.unfinished);
    game.Draw(1, WindowTour::CloseAll);
  }
  Report::Note("longest frame of the median window", Percentile(longestMs, 50), "ms cpu");
  report.AtMost("longest frame of any window", std::ranges::max(longestMs), kLongestFrameMs, "ms cpu");
  report.AtMost("draw calls, most", mostDrawCalls, kMostDrawCallsWithWindow);
  report.AtMost("frames of an opening with something of the window unfinished", mostUnfinished, 0);
}
