/*
 * Launches the game once in this process and plays it through driver_, turning steps that cannot
 * be done into exceptions. An earlier run needs the same single launch, so it happens in a forked
 * child. The two share the profile folder on disk, and the child sends back only the time at which
 * it ended, which becomes the start time of the next launch.
 */
#include "support/Scenario.h"

#include <sys/wait.h>
#include <unistd.h>

#include "core/Localization.h"

void Scenario::Start(Driver::Options launch) {
  if (driver_) throw std::logic_error("a process runs the game once: put the first run in Earlier");
  if (launch.game.profile.empty()) launch.game.profile = profile();
  if (launch.game.language.empty()) launch.game.language = options.game.language;
  driver_.emplace(launch);
}

void Scenario::StartPlaying(const SavedGame::Edit& edit, std::optional<DateTime> now) {
  Driver::Options launch = options;
  launch.now = now.value_or(options.now);
  // The test's own preparation comes second, so it finds the edited save already installed.
  launch.prepare = [&] {
    SavedGame::Install(edit);
    if (options.prepare) options.prepare();
  };
  Start(launch);
  driver().UntilPlaying();
}

void Scenario::StartAgain(double secondsLater) {
  options.now = options.now.AddSeconds(secondsLater);
  Start();
  driver().UntilPlaying();
}

void Scenario::Earlier(const std::function<void()>& run) {
  if (driver_) throw std::logic_error("an earlier run must come before this one starts");
  int clockPipe[2];
  // Text still buffered at the fork would be in both processes and be printed twice.
  std::fflush(nullptr);
  const pid_t child = pipe(clockPipe) == 0 ? fork() : -1;
  if (child < 0) throw std::runtime_error("cannot start the earlier run");
  if (child == 0) RunAsChild(run, clockPipe[1]);

  // While this copy of the write end is open, the read below would wait for ever on a child that
  // died without writing.
  close(clockPipe[1]);
  const bool ended = read(clockPipe[0], &options.now, sizeof options.now) > 0;
  close(clockPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!ended || status != 0) throw std::runtime_error("the earlier run failed; see above");
}

void Scenario::RunAsChild(const std::function<void()>& run, int clockPipe) {
  try {
    run();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "in the earlier run: " << error.what();
  }
  // The clock has to be read while the game still exists.
  const DateTime end = driver_ ? Clock::Now() : options.now;
  driver_.reset();
  std::fflush(nullptr);
  // _exit runs no destructors, so the child's copy of the fixture does not delete the profile
  // folder that the next run needs. It flushes nothing either, hence the flush before it.
  _exit(write(clockPipe, &end, sizeof end) < 0 || HasFailure());
}

void Scenario::Until(const std::function<bool()>& condition, double seconds, int line) {
  if (driver().WaitFor(condition, seconds)) return;
  throw std::runtime_error(fmt::format("the condition in line {} did not hold in {} s", line, seconds));
}

void Scenario::UntilGone(std::string_view name, double seconds) {
  if (driver().WaitFor([name] { return !Shown(name); }, seconds)) return;
  throw std::runtime_error(fmt::format("{} is still shown after {} s", name, seconds));
}

void Scenario::TakeReward(std::string_view button) {
  Tap(button);
  AcceptReward();
}

// The condition is never true, so WaitFor plays out the whole time and only samples the line. A
// count is added when the text appears after a sample without it: shown, shown, hidden, shown
// makes 2.
int Scenario::TimesAlerted(std::string_view key, double seconds) {
  const std::string text = ToLocalizedString(key);
  int times = 0;
  bool showing = false;
  driver().WaitFor(
      [&] {
        const bool now = Shown("alertText") && TextOf("alertText") == text;
        times += now && !showing;
        showing = now;
        return false;
      },
      seconds);
  return times;
}

Driver& Scenario::driver() {
  if (!driver_) throw std::logic_error("the game has not been started");
  return *driver_;
}
