#include "measure/Trials.h"
#include "measure/BusyGame.h"
#include "measure/Gauges.h"
#include "measure/WindowTour.h"

namespace {

// Until a window has popped in.
constexpr int kOpeningFrames = 18;
// As in the first seconds of play in the house, which let go of the title's pictures a second after it was last shown.
constexpr int kSettlingFrames = 90;

}  // namespace

void Trials::Windows(const Setup& setup, Report& report) {
  BusyGame game(setup.game);
  game.Draw(kSettlingFrames);
  Report::Heading(
      fmt::format("The first opening of each of the {} windows, over that hall", WindowTour::Windows().size()));
  std::vector<double> longestMs;
  int mostDrawCalls = 0;
  for (const Popup::Type window : WindowTour::Windows()) {
    const BusyGame::Frames frames = game.Draw(kOpeningFrames, [window] {
      if (!WindowTour::Open(window)) throw std::runtime_error(fmt::format("{} did not open", Popup::NameOf(window)));
    });
    if (setup.verbose || frames.LongestMs() > kLongestFrameMs || frames.mostDrawCalls > kMostDrawCallsWithWindow) {
      Report::Note(fmt::format("  {} ({} draw calls)", Popup::NameOf(window), frames.mostDrawCalls), frames.LongestMs(),
                   "ms cpu");
    }
    longestMs.push_back(frames.LongestMs());
    mostDrawCalls = std::max(mostDrawCalls, frames.mostDrawCalls);
    game.Draw(1, WindowTour::CloseAll);
  }
  Report::Note("longest frame of the median window", Percentile(longestMs, 50), "ms cpu");
  report.AtMost("longest frame of any window", std::ranges::max(longestMs), kLongestFrameMs, "ms cpu");
  report.AtMost("draw calls, most", mostDrawCalls, kMostDrawCallsWithWindow);
}
