/*
 * Drives the popup stack through direct calls, taps and the back key, and checks which windows are
 * open, in which order, and whether the blocker behind them shows. The fixture starts a rich saved
 * game and registers small windows as templates, so that each type has known blocking settings.
 * Tests open them by type, with a short wait after each, and compare the whole stack from oldest
 * to newest.
 */
#include "support/Scenario.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupPreparer.h"

namespace {

using enum Popup::Type;

// A small window that leaves the corners of the screen to the blocker.
template <Popup::Type type, bool dims = true, bool closesByBlocker = true, bool ownBlocker = false>
class TestWindow final : public PopupOf<type> {
  // The base depends on a template parameter, so its members are found only through this->.
  void Build() override {
    this->backBlockingEnabled = dims;
    this->closeByBlocking = closesByBlocker;
    this->backBlockContains = ownBlocker;
    this->Window({}, {.width = 300, .height = 300});
  }
};

class PopupStackScenario : public Scenario {
 protected:
  void SetUp() override {
    StartPlaying(SavedGame::Rich);
    PopupManager& manager = PopupManager::Instance();
    // The template's name is the first part of the paths that the tests tap, as in
    // "Stubborn/buttonClose".
    manager.AddTemplate<TestWindow<Common>>("Plain");
    manager.AddTemplate<TestWindow<Ask, true, false>>("Stubborn");
    manager.AddTemplate<TestWindow<AdSkip, false>>("Undimmed");
    manager.AddTemplate<TestWindow<Friends, true, true, true>>("Covering");
    manager.AddTemplate<TestWindow<ExitGame>>("Exit");
  }

  void Open(Popup::Type type) {
    PopupManager::OpenPopup(type);
    Wait(0.3);
  }
  void TapBesideTheWindow() { Tap(Vec2{40, 700}); }
  static bool Dimmed() { return PopupManager::Blocker().ActiveSelf(); }

  static testing::AssertionResult StackIs(std::initializer_list<Popup::Type> types) {
    // Lengths are compared too, so a window too many fails as well as a wrong order.
    if (std::ranges::equal(PopupManager::Opened(), types, {}, &Popup::popupType)) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "open:";
    for (const Popup* popup : PopupManager::Opened()) failure << " " << Popup::NameOf(popup->popupType());
    return failure;
  }
};

TEST_F(PopupStackScenario, TheBlockerClosesOnlyTheNewestWindowAndOnlyIfItAllows) {
  Open(Ask);
  Open(Common);
  // Neither of these two calls changes the stack: Ask is open already and keeps its place at the
  // bottom, and the fixture adds no template for Description.
  Open(Ask);
  Open(Description);
  EXPECT_TRUE(StackIs({Ask, Common}));
  EXPECT_FALSE(CanTap("Stubborn/buttonClose"));
  EXPECT_FALSE(CanTap("buttonShop"));

  TapBesideTheWindow();
  EXPECT_TRUE(StackIs({Ask}));
  TapBesideTheWindow();
  EXPECT_TRUE(StackIs({Ask}));
  Tap("Stubborn/buttonClose");
  EXPECT_TRUE(StackIs({}));
  EXPECT_TRUE(CanTap("buttonShop"));
}

TEST_F(PopupStackScenario, TheBlockerShowsForTheWindowsThatWantIt) {
  Open(AdSkip);
  EXPECT_FALSE(Dimmed());
  PopupManager::ClosePopup(AdSkip);

  Open(Common);
  Open(AdSkip);
  // AdSkip does not dim, but the blocker that Common brought stays on.
  EXPECT_TRUE(Dimmed());
  Open(Friends);
  EXPECT_FALSE(Dimmed());
  PopupManager::ClosePopup(Friends);
  // The same two windows are open as before Friends came, yet the blocker is off now: after a
  // closing, the window left on top decides.
  EXPECT_FALSE(Dimmed());
  PopupManager::ClosePopup(AdSkip);
  EXPECT_TRUE(Dimmed());
  PopupManager::ClosePopup(Common);
  EXPECT_FALSE(Dimmed());
}

TEST_F(PopupStackScenario, AWindowMayBeOpenedAgainByItsOwnClosing) {
  Popup& window = *PopupManager::GetPopup(Common);
  // The handler runs once, so the second tap on the close button leaves the stack empty.
  window.OnClosed.ConnectOnce(&window, [] { PopupManager::OpenPopup(Common); });
  Open(Common);
  Tap("Plain/buttonClose");
  EXPECT_TRUE(StackIs({Common}));
  EXPECT_TRUE(Dimmed());
  Tap("Plain/buttonClose");
  EXPECT_TRUE(StackIs({}));
}

TEST_F(PopupStackScenario, TheBackKeyClosesOneWindowAtATimeAndThenAsksToLeave) {
  Open(Common);
  Open(Ask);
  // Until the tutorial is finished the back key closes nothing.
  GamePlay().tutorialFinished = false;
  Back();
  EXPECT_TRUE(StackIs({Common, Ask}));

  GamePlay().tutorialFinished = true;
  Back();
  EXPECT_TRUE(StackIs({Common}));
  Back();
  EXPECT_TRUE(StackIs({}));
  Back();
  EXPECT_TRUE(StackIs({ExitGame}));
}

TEST_F(PopupStackScenario, TheSlowestWindowsAreBuiltAheadOnlyWhileNoWindowIsOpen) {
  const auto built = [] { return std::ranges::count_if(PopupPreparer::kWindows, PopupManager::FindCreated); };
  // Some, such as the Catalogue, are built with the house, and only laid out ahead.
  const auto withTheHouse = built();
  // If all were built already, the counts below would prove nothing.
  ASSERT_LT(withTheHouse, std::ssize(PopupPreparer::kWindows));
  Open(Common);
  Wait(10);
  EXPECT_EQ(built(), withTheHouse);
  PopupManager::ClosePopup(Common);
  Wait(1);
  EXPECT_EQ(built(), std::ssize(PopupPreparer::kWindows));
  EXPECT_TRUE(StackIs({}));
  // Built is not opened: the Shop still swaps the counters when it opens.
  Open(Shop);
  EXPECT_TRUE(Shown("jewelUIRoot"));
}

}  // namespace
