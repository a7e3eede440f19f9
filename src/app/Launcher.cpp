/*
 * Turns a command line into a running game. The parsed options build the application, which opens
 * the profile and settings before the window exists, and the first scene loads before the window's
 * loop begins.
 */
#include "app/Launcher.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/platform/MessageBox.h"
#include "engine/platform/Window.h"

void AddGameOptions(CLI::App& commandLine, Application::Options& options) {
  commandLine.add_option("--profile", options.profile, "The folder that holds the save and the settings");
  commandLine.add_option("--server", options.server, "A game server, such as http://127.0.0.1:3002/Wrenfield/");
  commandLine.add_option("--language", options.language, "A column name of the text table, such as en or ja");
  commandLine.add_flag("--debug", options.debug, "Offer the debug panel");
}

int LaunchInWindow(int argc, char** argv, const Application::SceneLoader& firstScene) try {
  CLI::App commandLine("Tibblefold, a house that cats visit");
  Application::Options options;
  AddGameOptions(commandLine, options);
  // Returns from the function by itself, with CLI11's own exit code, for --help or an option that
  // does not parse, before anything is opened.
  CLI11_PARSE(commandLine, argc, argv);

  Application application(options);
  engine::Window window("Tibblefold");
  application.Start(firstScene);
  window.Run();
  return 0;
} catch (const std::exception& error) {
  // The window and the application are already destroyed here, because this handler belongs to the
  // function's try block.
  const std::string line = fmt::format("tibblefold: {}", error.what());
  fmt::print(stderr, "{}\n", line);
  engine::ShowStopMessage("Tibblefold", line);
  return 1;
}
