/*
 * Runs the game frame by frame on a clock of its own. Waits and input come down to Step, which
 * moves the clock on, runs and times one frame, and then lets the requests under way finish. A tap
 * by name looks for a reachable point, scrolling if it must, and goes on to the same press and
 * release as a tap by position.
 */
#include "drive/Driver.h"

#include <unistd.h>

#include <fstream>

#include "core/Prelude.h"
#include "engine/net/Http.h"
#include "engine/platform/Links.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kSecondsToAppear = 3;
constexpr double kSecondsToRest = 0.5;
// Pixels of the screen a frame.
constexpr float kAtRest = 3;

// Rounds to the nearest frame, as the division may land just beside a whole number: 0.25 s makes
// 15 frames.
int64_t Frames(double seconds) { return std::llround(seconds / kFrameSeconds); }

double ResidentMegabytes() {
  double pages = 0;
  // The second field holds the resident pages, so the first is read and overwritten. 25600 pages
  // of 4096 bytes make 100. If the file cannot be opened, the result is 0.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void DrawAndPresent() {
  Stage::Draw();
  Gpu::Present();
}

}  // namespace

Driver::Driver(const Options& options)
    : clockMs_(static_cast<double>(options.now.UnixMilliseconds())),
      afterFrame_(options.afterFrame ? options.afterFrame : Http::WaitUntilIdle),
      frame_(options.frame) {
  Random::Seed(options.seed);
  Screen::Resize(options.width, options.height);
  application_.emplace(options.game);
  Clock::SetSource([this] { return DateTime::FromUnixMilliseconds(clockMs_); });
  Links::SetOpener([this](const std::string& url) { openedLinks_.push_back(url); });
  if (options.prepare) options.prepare();
  application_->Start(options.scene);
  Step();
}

Driver::~Driver() {
  // The application goes first, while the clock and the link opener still work. Both hooks hold a
  // pointer to this driver and must not outlive it.
  application_.reset();
  Clock::SetSource({});
  Links::SetOpener({});
}

void Driver::RequireRunning() {
  if (Loop::Quitting()) throw std::runtime_error("the game has quit");
}

void Driver::Step() {
  if (Loop::Quitting()) return;
  // The clock moves before the frame, so the frame already sees its new time.
  clockMs_ += kFrameSeconds * 1000;
  const auto start = std::chrono::steady_clock::now();
  if (frame_) {
    frame_(kFrameSeconds);
  } else {
    Loop::Step(kFrameSeconds, drawsAsSeen_ ? DrawAndPresent : std::function<void()>());
  }
  // Taken before afterFrame_ runs, so that waiting for requests does not count as time spent on
  // the frame.
  logicMs_.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
  afterFrame_();
}

void Driver::Wait(double seconds) {
  WaitFor([] { return false; }, seconds);
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last. With 0 seconds it is
  // tested once and no frame runs.
  for (int64_t left = Frames(seconds); !condition(); --left) {
    if (left <= 0 || Loop::Quitting()) return false;
    Step();
  }
  return true;
}

void Driver::Until(std::string_view name, double seconds) {
  if (WaitFor([name] { return Shown(name); }, seconds)) return;
  // If the game has quit, that is the error to report, not the missing node.
  RequireRunning();
  throw std::runtime_error(fmt::format("{} did not show in {} s: {}", name, seconds, Sight().WhyNotTappable(name)));
}

void Driver::Away(double seconds) {
  RequireRunning();
  // The pause comes before the commit and the wait, so that what the game saves or sends on
  // leaving is done before the clock jumps. No frame runs in between: the game meets the whole
  // absence at once when it resumes.
  Loop::OnApplicationPause.Raise(true);
  Preferences::Commit();
  Http::WaitUntilIdle();
  clockMs_ += seconds * 1000;
  Loop::OnApplicationPause.Raise(false);
  Http::WaitUntilIdle();
  Step();
}

std::optional<Vec2> Driver::FirstTapPoint(std::string_view name) {
  const Sight sight;
  for (Node* node : sight.Find(name)) {
    if (const auto point = sight.TapPoint(*node)) return point;
  }
  return std::nullopt;
}

// Turns the wheel over the list that holds the node, if a finger could reach that list.
void Driver::ScrollIntoView(std::string_view name) {
  const Sight sight;
  for (Node* node : sight.Find(name)) {
    // The search starts at the parent, so a node that is itself a list is scrolled by the list
    // around it.
    const auto* list = node->parent()->GetInParents<ScrollView>();
    if (!list) continue;
    auto point = sight.TapPoint(list->node());
    // The list's own node may offer no point to tap; its content then serves as the place for the
    // wheel.
    if (!point) point = sight.TapPoint(list->content());
    if (!point) continue;
    const float above = node->WorldRect().Center().y - list->node().WorldRect().Center().y;
    return Input::Wheel(*point, above / ScrollView::kWheelStep);
  }
}

void Driver::Tap(std::string_view name) {
  if (!TryTap(name)) throw std::runtime_error(fmt::format("cannot tap {}: {}", name, Sight().WhyNotTappable(name)));
}

bool Driver::TryTap(std::string_view name) {
  RequireRunning();
  std::optional<Vec2> point;
  // Each look that finds no point also scrolls, so repeating it brings the node closer frame by
  // frame.
  const auto reachable = [&] {
    point = FirstTapPoint(name);
    if (!point) ScrollIntoView(name);
    return point.has_value();
  };
  if (WaitFor(reachable, kSecondsToAppear)) {
    // A button that is still sliding in would slip from under the finger.
    for (int64_t left = Frames(kSecondsToRest); left > 0; --left) {
      const auto before = point;
      Step();
      // Looks again after each frame, which also renews the point. The node is at rest once it has
      // moved less than 3 pixels in a frame; otherwise the tap goes ahead after 30 frames.
      if (reachable() && before && Distance(*before, *point) < kAtRest) break;
    }
  }
  // Only the last look counts: a node that has gone by now is not tapped, and the result is false.
  if (point) TapScreen(*point);
  return point.has_value();
}

void Driver::Tap(Vec2 point) {
  RequireRunning();
  TapScreen(Screen::FromWindow(point));
}

void Driver::TapScreen(Vec2 point) {
  // Press and release each get a frame, so that the game sees them one after the other. The second
  // frame after the release is for what the tap sets off.
  Input::Press(point);
  Step();
  Input::Release(point);
  Step();
  Step();
}

void Driver::Swipe(Vec2 from, Vec2 to, double seconds) {
  RequireRunning();
  Input::Press(Screen::FromWindow(from));
  Step();
  // At least one frame, so that even a swipe of 0 seconds moves to its end before the release.
  const int64_t frames = std::max<int64_t>(Frames(seconds), 1);
  for (int64_t frame = 1; frame <= frames; ++frame) {
    Input::Move(Screen::FromWindow(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
    Step();
  }
  Input::Release(Screen::FromWindow(to));
  Step();
  Step();
}

void Driver::Type(std::string text) {
  RequireRunning();
  if (!Input::TextTarget()) throw std::runtime_error("no text field has the keyboard");
  Input::Type(std::move(text));
  Step();
}

void Driver::Back() {
  RequireRunning();
  Input::PressKey(Key::Back);
  Step();
}

std::string Driver::TextOf(std::string_view name) {
  const Sight sight;
  const auto found = sight.Find(name);
  if (found.empty()) throw std::runtime_error(fmt::format("cannot read {}: {}", name, sight.WhyNotTappable(name)));
  return sight.TextOf(*found.front());
}

void Driver::Shot(const std::filesystem::path& file) { Screen::Capture(file); }

void Driver::ShotAsSeen(const std::filesystem::path& file) {
  // Until the first such picture the plain step draws nothing, so this one has to be drawn here.
  // Later calls find the last frame already drawn.
  if (!std::exchange(drawsAsSeen_, true)) Stage::Draw();
  Screen::SaveLastFrame(file);
}

Driver::Stats Driver::TakeStats() {
  std::vector<float> times = std::exchange(logicMs_, {});
  std::ranges::sort(times);
  // Picks a measured time, rounding the position down. Of 200 sorted times, 50 gives index 99, 99
  // gives 197 and 100 gives the last, which is the longest. Without frames the result is 0.
  const auto percentile = [&](size_t percent) { return times.empty() ? 0 : times[(times.size() - 1) * percent / 100]; };
  return {times.size(), percentile(50), percentile(99), percentile(100), Stage::LastDrawCalls(), ResidentMegabytes()};
}
