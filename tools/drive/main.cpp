/*
 * Turns the command line into Driver options, starts the driver and feeds it commands from a file
 * or standard input. The answers go to standard output and a startup error to standard error. The
 * exit code is 0 if every command succeeded and 1 if one failed or an exception got this far;
 * CLI11_PARSE returns its own code when parsing stops early.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/Launcher.h"
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/SavedGame.h"
#include "drive/Script.h"
#include "engine/base/Format.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryFolder.h"

namespace {

engine::DateTime ParseDate(const std::string& text) {
  const auto date = engine::DateTime::Parse(text);
  if (!date) throw std::runtime_error("--now takes a date such as 2026-07-01T12:00:00");
  return *date;
}

std::pair<int, int> ParseSize(const std::string& text) {
  constexpr int kLongestSide = 8192;
  const auto sides = engine::Split(text, 'x');
  const auto side = [&](size_t index) {
    // Anything but two parts counts as 0 and so fails the range test: "540", "540x960x2" and
    // "0x960" all get the same message. Each side may be 1 to 8192.
    const int pixels = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > kLongestSide) throw std::runtime_error("--size takes pixels such as 540x960");
    return pixels;
  };
  return {side(0), side(1)};
}

void InstallSave(const std::string& name) {
  // Installing overwrites the stored player, so a profile that holds any preference is refused.
  if (!engine::Preferences::All().empty()) throw std::runtime_error("--save needs a new profile");
  SavedGame::Install(SavedGame::Named(name));
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App commandLine("Plays Tibblefold without a window, one command a line");
  Driver::Options options;
  // Defaults are put into text first, so that help can show them and they go through the same
  // parsing as typed values.
  std::string now = options.now.ToString();
  std::string size = fmt::format("{}x{}", options.width, options.height);
  std::string scene = "game";
  std::string save;
  std::string script;
  AddGameOptions(commandLine, options.game);
  // Affects options added after this line, so it does not reach those from AddGameOptions.
  commandLine.option_defaults()->always_capture_default();
  commandLine.add_option("--now", now, "Where the simulated clock starts");
  commandLine.add_option("--seed", options.seed, "Of the random source");
  commandLine.add_option("--size", size, "Of the picture");
  commandLine.add_option("--scene", scene)->check(CLI::IsMember({"game", "gallery"}));
  commandLine.add_option("--save", save, "Start in play as fresh, rich, furnished, or the player in a JSON file");
  commandLine.add_option("script", script, "The commands; standard input by default")->check(CLI::ExistingFile);
  CLI11_PARSE(commandLine, argc, argv);

  // Declared before the driver so that it is destroyed after it: the folder outlasts the game that
  // uses it as its profile.
  std::optional<TemporaryFolder> scratchProfile;
  if (options.game.profile.empty()) options.game.profile = scratchProfile.emplace().path();
  options.now = ParseDate(now);
  std::tie(options.width, options.height) = ParseSize(size);
  if (scene == "gallery") options.scene = LoadGalleryScene;
  // Stored for the driver to call and not run here. It refers to `save`, which outlives the
  // driver.
  if (!save.empty()) options.prepare = [&] { InstallSave(save); };

  Driver driver(options);
  // With a save, the first command finds the game already in play. The gallery has no play to wait
  // for.
  if (!save.empty() && scene == "game") driver.UntilPlaying();
  std::ifstream file(script);
  return RunScript(driver, script.empty() ? std::cin : file, std::cout) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "tibblefold-drive: {}\n", error.what());
  return 1;
}
