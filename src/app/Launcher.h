#pragma once

#include "app/Application.h"

namespace CLI {
class App;
}

// Adds the options that every program with the game in it takes.
void AddGameOptions(CLI::App& commandLine, Application::Options& options);

// A whole program: reads the command line, opens the window and runs until it is closed. Whatever goes wrong ends in
// one line on standard error, and in a message box when there is a display, and a non-zero result.
int LaunchInWindow(int argc, char** argv, const Application::SceneLoader& firstScene);
