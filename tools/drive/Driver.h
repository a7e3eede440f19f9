#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "app/Scenes.h"
#include "drive/Sight.h"
#include "engine/base/DateTime.h"

// The real game without a window, on a simulated clock that stands still while a request is under way. All input
// goes in where the window's does, so nothing can be tapped that a finger could not reach. Points are pixels of the
// picture, from its top left; for names see Sight. What cannot be done throws std::runtime_error, saying why.
class Driver {
 public:
  // A day outside every seasonal event.
  static inline const engine::DateTime kOrdinaryDay{2026, 7, 1, 12, 0, 0};
  static constexpr double kPatience = 30;
  static constexpr double kSwipeSeconds = 0.25;

  struct Options {
    Application::Options game;
    engine::DateTime now = kOrdinaryDay;
    uint64_t seed = 1;
    int width = 540;
    int height = 960;
    // Runs when the profile is open and no scene is loaded yet.
    std::function<void()> prepare;
    // Runs after each frame, in place of waiting for the requests under way.
    std::function<void()> afterFrame;
    Application::SceneLoader scene = LoadSplashScene;
    // Runs each frame of that many seconds in place of the plain step, for a tool that draws or times them.
    std::function<void(double)> frame;
  };

  struct Stats {
    size_t frames = 0;
    double logicMsP50 = 0;
    double logicMsP99 = 0;
    double logicMsMax = 0;
    int drawCalls = 0;
    double rssMb = 0;
  };

  explicit Driver(const Options& options);
  ~Driver();

  // Time. Waiting ends early when the game quits.
  void Step();
  void Wait(double seconds);
  // Whether the condition came to hold in time.
  bool WaitFor(const std::function<bool()>& condition, double seconds = kPatience);
  void Until(std::string_view name, double seconds = kPatience);
  void Away(double seconds);

  // Input. A tap by name scrolls the node into view, and gives it a moment to appear and come to rest.
  void Tap(std::string_view name);
  // The same, but false instead of an error for what cannot be reached.
  bool TryTap(std::string_view name);
  void Tap(engine::Vec2 point);
  void Swipe(engine::Vec2 from, engine::Vec2 to, double seconds = kSwipeSeconds);
  void Type(std::string text);
  void Back();

  // Looking.
  static bool Shown(std::string_view name) { return !Sight().Find(name).empty(); }
  static bool CanTap(std::string_view name) { return FirstTapPoint(name).has_value(); }
  // On the virtual screen.
  static std::optional<engine::Vec2> FirstTapPoint(std::string_view name);
  static std::string TextOf(std::string_view name);
  static void Shot(const std::filesystem::path& file);
  // The frame as a player sees it, with what its loading share leaves for later frames. From the first such picture
  // on, every frame is drawn as in play, so that each picture shows what the frames before it have loaded.
  void ShotAsSeen(const std::filesystem::path& file);
  // Of the frames since the last call.
  Stats TakeStats();
  // The addresses that the game has asked to open.
  const std::vector<std::string>& openedLinks() const { return openedLinks_; }

  // What knows the game, each in a file of its own.
  // Waits until the title has gone and the world takes taps.
  void UntilPlaying();
  // Taps through whatever remains of prologue, guest login and age gate.
  void PassTitle();
  // The same, and then through the tutorial.
  void Onboard();
  // Makes the one move that the screen asks for: taps a dialogue, or does what the tutorial's finger shows. When it
  // asks for nothing, waits a moment and returns false.
  bool FollowTutorial();
  // Follows it to its end, and through the first guide that it leads to.
  void FinishTutorial();
  // Lets a plain automatic player play.
  void Play(double seconds);
  // Runs an action of the debug panel.
  void Debug(std::string_view action);

 private:
  static void RequireRunning();
  void ScrollIntoView(std::string_view name);
  void TapScreen(engine::Vec2 point);

  // Read by the embedded server's threads.
  std::atomic<double> clockMs_;
  std::function<void()> afterFrame_;
  std::optional<Application> application_;
  std::function<void(double)> frame_;
  bool drawsAsSeen_ = false;
  std::vector<float> logicMs_;
  std::vector<std::string> openedLinks_;
};
