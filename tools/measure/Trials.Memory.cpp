/*
 * Follows the resident memory of a busy game while it is led through places, windows and skins,
 * either once or hourly over a day of play. A small bare program is measured first, and the limits
 * apply to what the game takes beyond it. All steps go through one look that lets the game settle,
 * draws a frame and raises a shared peak, so a later figure includes whatever came before it.
 */
#include "measure/Trials.h"
#include "core/GameEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "measure/BusyGame.h"
#include "measure/Gauges.h"
#include "measure/Program.h"
#include "measure/WindowTour.h"
#include "ui/popup/PopupManager.h"
#include "world/WorldCamera.h"

namespace Trials {
namespace {

constexpr double kSecondsToSettle = 0.5;
constexpr int kHoursOfDay = 24;
// By then every picture has been shown and every pool has its size.
constexpr int kWarmHours = 2;
constexpr int kMinutesOfHour = 60;

// Draws what has come to rest, and follows the resident memory.
class Browser {
 public:
  explicit Browser(BusyGame& game) : game_(game) {}

  void Look() {
    game_.Skip(kSecondsToSettle);
    game_.Draw(1);
    peakMegabytes = std::max(peakMegabytes, ResidentMegabytes());
  }

  void VisitPlaces() {
    // The last pair sets both back to 0, so the windows visited next open over the same view each
    // time.
    for (const auto& [x, y] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}}) {
      WorldCamera::SetForceX(x);
      WorldCamera::SetForceY(y);
      Look();
    }
  }

  void VisitWindows() {
    for (const Popup::Type window : WindowTour::Windows()) {
      if (!WindowTour::Open(window)) continue;
      Look();
      Node& root = PopupManager::GetPopup(window)->node();
      ScrollThrough(root);
      // The lists of the first tab were scrolled just above; the bars then bring up the rest.
      for (TabBar* bar : root.GetAll<TabBar>()) TurnTabs(*bar, root);
      WindowTour::CloseAll();
    }
  }

  // Each stays on until the next of its type, so that several are worn together. The Album shows them on everyone.
  void WearSkins() {
    for (const SkinSpecData& skin : SpecDataManager::GetSkinSpecDatas()) {
      Player().SetSkin(static_cast<eSkinType>(skin.type), skin.id);
      GameEventManager::Send(WorldEvent::UPDATE_SKIN);
      Look();
      WindowTour::Open(Popup::Type::Collection);
      Look();
      WindowTour::CloseAll();
    }
  }

  double peakMegabytes = 0;

 private:
  void TurnTabs(TabBar& bar, Node& root) {
    // Both conditions are read anew after each tap, so the loop ends if a tab hides its own bar.
    for (int tab = 0; tab < std::ssize(bar.node().children()) && bar.node().ActiveInHierarchy(); ++tab) {
      bar.onTap.Raise(tab);
      Look();
      ScrollThrough(root);
    }
  }

  void ScrollThrough(Node& root) {
    for (ScrollView* list : root.GetAll<ScrollView>()) {
      if (!list->node().ActiveInHierarchy()) continue;
      // At least 1, since a list without height would otherwise never move on. A list 400 high
      // with 1000 of content is scrolled to 400 and 800; its top was already looked at.
      const float page = std::max(list->node().Size().y, 1.f);
      for (float top = page; top < list->content().Size().y; top += page) {
        list->ScrollTo(top);
        Look();
      }
    }
  }

  BusyGame& game_;
};

double BareMegabytes(const Driver::Options& game) {
  // The program lives until the end of this statement, where closing its pipe waits for it to end.
  // An answer that does not start with a number throws.
  return std::stod(Program("tibblefold-bare", fmt::format("{} {}", game.width, game.height)).NextLine());
}

}  // namespace

void Memory(const Setup& setup, Report& report) {
  const double bare = BareMegabytes(setup.game);
  BusyGame game(setup.game);
  Browser browser(game);
  Report::Heading("Memory");
  Report::Note("a bare SDL program, resident", bare, "MB");
  browser.Look();
  report.AtMost("over that, in the hall", browser.peakMegabytes - bare, kMostMegabytesOverBare, "MB");
  WindowTour::Open(Popup::Type::Order);
  browser.Look();
  // The peak never falls, so this is the higher of the hall and the hall with the window.
  report.AtMost("over that, with the Catalogue open", browser.peakMegabytes - bare, kMostMegabytesOverBare, "MB");
  WindowTour::CloseAll();

  browser.VisitPlaces();
  browser.VisitWindows();
  browser.WearSkins();
  // A second round, now with the skins on that were put on last.
  browser.VisitPlaces();
  report.AtMost("over that, most, through every place, window, event and skin", browser.peakMegabytes - bare,
                kMostMegabytesOverBare, "MB");
  report.AtMost("textures, most at a time", static_cast<double>(Gpu::PeakTextureBytes()) / kMegabyte,
                kMostMegabytesOfTextures, "MB");
}

void Day(const Setup& setup, Report& report) {
  const double bare = BareMegabytes(setup.game);
  BusyGame game(setup.game);
  Browser browser(game);
  Report::Heading("24 hours of play, with a round of every place and window each hour");
  double warm = 0;
  for (int hour = 1; hour <= kHoursOfDay; ++hour) {
    for (int minute = 0; minute < kMinutesOfHour; ++minute) {
      game.Skip(60);
      browser.Look();
    }
    browser.VisitPlaces();
    browser.VisitWindows();
    // Taken after the round of the second hour. A peak of 170 MB here and 173 MB at the end is a
    // growth of 3, within the limit of 5.
    if (hour == kWarmHours) warm = browser.peakMegabytes;
    if (setup.verbose) Report::Note(fmt::format("  resident after hour {}", hour), ResidentMegabytes(), "MB");
  }
  report.AtMost("over a bare SDL program, most", browser.peakMegabytes - bare, kMostMegabytesOverBare, "MB");
  report.AtMost("growth after the first two hours", browser.peakMegabytes - warm, kMostMegabytesOfGrowth, "MB");
}

}  // namespace Trials
