#pragma once

#include <gtest/gtest.h>

#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "drive/Driver.h"
#include "drive/SavedGame.h"
#include "support/TemporaryFolder.h"

// The fixture of tests that play the real game, by real input, on a temporary profile. The game runs in the test's
// own process, so its managers can be asked directly. A step that cannot be done throws, which fails the test with
// the reason. For the form of names see Sight.
//
//   TEST_F(ShopScenario, Closes) {
//     StartPlaying(SavedGame::Rich);
//     Tap("buttonShop");
//     Tap("PopupShop/buttonClose");
//     UntilGone("PopupShop");
//   }
class Scenario : public testing::Test {
 protected:
  // Launches the game on the profile as it is: a new one, or what Earlier left.
  void Start(Driver::Options launch);
  void Start() { Start(options); }
  // Launches it past prologue, login, age gate and tutorial (see SavedGame), and waits until the world takes taps.
  void StartPlaying(const SavedGame::Edit& edit = {}, std::optional<DateTime> now = {});
  // Plays a whole earlier run of the game, in a process of its own, before this one starts. Its failures are this
  // test's, but its variables are not shared. The clock of the next run goes on from where it ended.
  void Earlier(const std::function<void()>& run);
  // Launches the game that long after an earlier run, and waits until the world takes taps.
  void StartAgain(double secondsLater = 0);

  void Wait(double seconds) { driver().Wait(seconds); }
  void Until(std::string_view name, double seconds = Driver::kPatience) { driver().Until(name, seconds); }
  void Until(const std::function<bool()>& condition, double seconds = Driver::kPatience, int line = __builtin_LINE());
  void UntilGone(std::string_view name, double seconds = Driver::kPatience);
  void Away(double seconds) { driver().Away(seconds); }

  void Tap(std::string_view name) { driver().Tap(name); }
  void Tap(Vec2 point) { driver().Tap(point); }
  void Swipe(Vec2 from, Vec2 to, double seconds = Driver::kSwipeSeconds) { driver().Swipe(from, to, seconds); }
  void Type(std::string text) { driver().Type(std::move(text)); }
  void Back() { driver().Back(); }

  // Thanks the reward window, which closes it.
  void AcceptReward() { Tap("PopupReward/buttonConfirm"); }
  // Taps a button that pays, and accepts what it has paid.
  void TakeReward(std::string_view button);
  // How often the alert line begins to say the text of that key while the game plays on for that long.
  int TimesAlerted(std::string_view key, double seconds);

  static bool Shown(std::string_view name) { return Driver::Shown(name); }
  static bool CanTap(std::string_view name) { return Driver::CanTap(name); }
  static std::string TextOf(std::string_view name) { return Driver::TextOf(name); }
  static void Shot(const std::filesystem::path& file) { Driver::Shot(file); }

  Driver& driver();
  const std::filesystem::path& profile() const { return profile_.path(); }

  // What the next launch uses; change it before for another language, size, seed or server.
  Driver::Options options{.game = {.language = "en"}};

 private:
  [[noreturn]] void RunAsChild(const std::function<void()>& run, int clockPipe);

  TemporaryFolder profile_;
  std::optional<Driver> driver_;
};
