/*
 * Runs one of several stress trials, chosen by subcommand, and turns its result into the exit
 * code. A table holds each trial's name, function and default numbers; a loop makes a subcommand
 * from every entry and binds the options straight to that entry's numbers. Parsing fills them in
 * and then calls the chosen function, whose result lands in one shared flag.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "break/Household.h"
#include "break/ServerSiege.h"

int main(int argc, char** argv) {
  struct Command {
    const char* name;
    const char* description;
    bool (*run)(const Trial&);
    Trial trial;
  };
  const auto cores = static_cast<int>(std::thread::hardware_concurrency());
  Command commands[] = {
      {"taps", "Random moves and restarts", TryRandomTaps, {.seeds = 100, .rounds = 10'000, .jobs = cores}},
      {"kills", "kill -9 during real-time play", TryKills, {.seeds = 20, .rounds = 10, .jobs = cores}},
      {"network", "An unreliable server", TryBadNetwork, {.seeds = 30, .rounds = 4, .jobs = cores}},
      {"balance", "Balance data a few changes from the good one", TryBalance, {.seeds = 100, .jobs = cores}},
      {"devices", "One player on several devices", TryDevices, {.seeds = 20, .rounds = 4, .jobs = cores}},
      {"server",
       "Hostile clients against the game server; a round is a second",
       TryServer,
       {.seeds = 10, .rounds = 10, .jobs = 1}},
  };

  CLI::App commandLine("Tries to break Tibblefold");
  commandLine.require_subcommand(1);
  bool passed = false;
  for (Command& command : commands) {
    CLI::App* options = commandLine.add_subcommand(command.name, command.description);
    // Has to come before the options, which copy this setting when they are added; the help then
    // shows the table's numbers as defaults.
    options->option_defaults()->always_capture_default();
    options->add_option("--seed", command.trial.firstSeed, "The first seed")->check(CLI::NonNegativeNumber);
    options->add_option("--seeds", command.trial.seeds, "How many seeds")->check(CLI::PositiveNumber);
    options->add_option("--rounds", command.trial.rounds, "For each seed")->check(CLI::PositiveNumber);
    options->add_option("--jobs", command.trial.jobs, "Seeds at a time")->check(CLI::PositiveNumber);
    // The captured command is the array's own entry, so the callback still finds the parsed
    // numbers after the loop.
    options->callback([&] { passed = command.run(command.trial); });
  }
  CLI11_PARSE(commandLine, argc, argv);
  return passed ? 0 : 1;
}
