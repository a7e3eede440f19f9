#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"

namespace {

using enum Popup::Type;

constexpr double kFrame = 1.0 / 60;
constexpr int kOpeningFrames = 24;

// The parameter is the height of a window 540 wide.
class WindowPopInScenario : public Scenario, public testing::WithParamInterface<int> {
 protected:
  // What of the window's title and close button lies past a side or the top of the screen, or under the counters, in
  // this frame. A window that slides in comes from below.
  static std::vector<std::string> Astray(const Popup& window) {
    std::vector<std::string> astray;
    const Rect screen = Screen::CanvasRect();
    const float counters = Hud().hertUIRoot->parent()->WorldRect().min.y;
    const Node& frame = *window.node().Find("popupRect");
    for (const char* part : {"buttonClose", "ribbon"}) {
      const Node* node = frame.Find(part);
      if (!node || !node->ActiveInHierarchy()) continue;
      const Rect rect = node->WorldRect();
      if (rect.min.x < screen.min.x || rect.max.x > screen.max.x || rect.max.y > screen.max.y) {
        astray.push_back(fmt::format("{} off the screen", part));
      }
      if (rect.max.y > counters) astray.push_back(fmt::format("{} under the counters", part));
    }
    return astray;
  }
};

TEST_P(WindowPopInScenario, TheTitleAndTheCloseButtonStayOnTheScreenAsAWindowPopsIn) {
  options.height = GetParam();
  StartPlaying(SavedGame::Rich, DateTime(2026, 12, 20, 12));
  for (const Popup::Type type : {Shop, Quest, Backpack, CowWoman, Christmas, Order}) {
    PopupManager::OpenPopup(type);
    const Popup& window = *PopupManager::Opened().back();
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
      Wait(kFrame);
      EXPECT_THAT(Astray(window), testing::IsEmpty()) << Popup::NameOf(type) << " in frame " << frame;
    }
    PopupManager::ClosePopup(type);
    Wait(0.2);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowPopInScenario, testing::Values(960, 1170));

}  // namespace
