/*
 * Runs the chosen trials one after another, each in a forked process, and sums them up in one
 * verdict. A trial's outcome travels back as the exit status of its process, and the worst of them
 * becomes the exit status of the whole. A trial that misses or fails does not keep the later ones
 * from running.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "measure/Trials.h"

namespace {

using Trial = void (*)(const Trials::Setup&, Report&);
// The order matters: a higher value is worse, and the values also serve as exit statuses and as
// places in the list of verdicts.
enum Outcome { kMet, kMissed, kFailed };

const std::map<std::string, Trial> kTrials{{"start", Trials::Start},
                                           {"frames", Trials::Frames},
                                           {"windows", Trials::Windows},
                                           {"memory", Trials::Memory},
                                           {"day", Trials::Day}};

Outcome Run(Trial trial, const Trials::Setup& setup) try {
  Report report;
  trial(setup, report);
  return report.missed() ? kMissed : kMet;
} catch (const std::exception& error) {
  fmt::print(stderr, "tibblefold-measure: {}\n", error.what());
  return kFailed;
}

Outcome RunInOwnProcess(Trial trial, const Trials::Setup& setup) {
  const pid_t child = fork();
  // Leaves without the clean-up that belongs to the parent, and without writing out what is still
  // buffered.
  if (child == 0) _exit(Run(trial, setup));
  int status = 0;
  // A failed fork, or a child ended by a signal, counts as a failed trial.
  const bool ended = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
  return ended ? static_cast<Outcome>(WEXITSTATUS(status)) : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine("Measures Tibblefold against its targets for speed and memory");
  Trials::Setup setup{.game = {.game = {.language = "en"}}};
  std::vector<std::string> names{"start", "frames", "windows", "memory"};
  bool day = false;
  // Applies to options added after it, so it has to come first.
  commandLine.option_defaults()->always_capture_default();
  // Names given here replace the default list. The check lets through just the keys of the map, so
  // the lookup below finds each.
  commandLine.add_option("trials", names, "Only these")->check(CLI::IsMember(kTrials));
  commandLine.add_flag("--day", day, "Also play for 24 hours, to see that memory stays flat");
  commandLine.add_flag("--verbose", setup.verbose, "List every window and every hour");
  commandLine.add_option("--shots", setup.shots, "Keep the first frames of each window's opening here, as drawn");
  commandLine.add_option("--language", setup.game.game.language);
  commandLine.add_option("--width", setup.game.width, "Of the picture")->check(CLI::Range(180, 4096));
  commandLine.add_option("--height", setup.game.height, "Of the picture")->check(CLI::Range(320, 4096));
  CLI11_PARSE(commandLine, argc, argv);
  if (day) names.emplace_back("day");

  // Line by line even into a pipe or file, since a child's unwritten text would be lost when it
  // leaves.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
#ifndef __OPTIMIZE__
  fmt::print("This build is not optimised: its times mean little.\n");
#endif
  fmt::print("At {}x{}. \"cpu\" is processor time of the frame thread, \"wall\" is time that passed.\n",
             setup.game.width, setup.game.height);
  Outcome worst = kMet;
  // Met, missed, met gives missed, and so an exit status of 1.
  for (const std::string& name : names) worst = std::max(worst, RunInOwnProcess(kTrials.at(name), setup));
  constexpr std::array kVerdicts{"Every target is met.", "A target is missed.", "A trial did not finish."};
  fmt::print("\n{}\n", kVerdicts.at(worst));
  return worst;
}
