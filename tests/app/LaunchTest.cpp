/*
 * Runs the built game and its driver as shell commands and checks their exit codes and output,
 * then checks within the test process that a second start finds the state of the first. Shell does
 * the running, and merges the error stream into the output so that both are compared as one text.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>

#include "support/Scenario.h"

namespace {

using testing::HasSubstr;

struct Outcome {
  int exitCode;
  std::string output;
};

// Reads to the end before pclose, which then waits for the command and gives its status.
Outcome Shell(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  for (int c = 0; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  return {WEXITSTATUS(pclose(pipe)), output};
}

TEST(Launch, WhatStopsTheGameIsToldInOneLine) {
  const TemporaryFolder folder;
  std::ofstream(folder / "file") << "in the way";
  std::filesystem::create_directory(folder / "bin");
  std::filesystem::create_directory(folder / "set");
  std::ofstream(folder / "set/settings.tsv") << "key\tvalue\nURL\thttp://127.0.0.1:99999/Wrenfield/\n";
  std::filesystem::copy(DRIVE_PROGRAM, folder / "bin/drive");
  // Without a display the game cannot go on to run. The other cases must still name their own
  // fault in a single line, so those are found before the display is missed.
  const std::string game = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR '" GAME_PROGRAM "'";

  const std::pair<std::string, std::string> cases[] = {
      {game + " --profile profile", "no display"},
      {game + " --profile file/profile", "file/profile"},
      {game + " --profile profile --language elvish", "elvish"},
      {game + " --profile profile --server 'not a url'", "--server \"not a url\" is no address"},
      {game + " --profile profile --server \"$(printf 'http://127.0.0.1/\\nWrenfield/')\"",
       "--server \"http://127.0.0.1/\\nWrenfield/\" is no address"},
      {game + " --profile set", "settings.tsv: URL \"http://127.0.0.1:99999/Wrenfield/\" is no address"},
      {"bin/drive --server ftp://127.0.0.1/ </dev/null", "--server \"ftp://127.0.0.1/\" is no address"},
      {"bin/drive --save fresh </dev/null", "missing asset"},
  };
  for (const auto& [command, reason] : cases) {
    const auto [exitCode, output] = Shell(fmt::format("cd '{}' && {}", folder.path().string(), command));
    EXPECT_EQ(exitCode, 1) << command;
    EXPECT_THAT(output, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }
}

// Six lines go in and four answers come out: the blank line and the note get none. The exit code
// is 1 although the last command succeeded.
TEST(Launch, TheDriverAnswersEveryLineAndFailsIfOneDid) {
  const auto [exitCode, output] =
      Shell(R"(printf 'wait soon\n\n# a note\nswipe 1\npurr\nwait 0.1' | ')" DRIVE_PROGRAM "'");
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(output, R"({"ok":false,"error":"bad number 'soon'"}
{"ok":false,"error":"usage: swipe X1 Y1 X2 Y2 [SECONDS]"}
{"ok":false,"error":"there is no command 'purr'"}
{"ok":true}
)");
}

using Restart = Scenario;

// The 3600 seconds spent away must still show on the clock after the restart.
TEST_F(Restart, FindsTheProfileAndTheClockAsTheEarlierRunLeftThem) {
  options.scene = [] {};
  Earlier([&] {
    Start();
    Away(3600);
    Preferences::SetInt("naps", 9);
  });
  Start();
  EXPECT_EQ(Preferences::GetInt("naps"), 9);
  EXPECT_EQ(Clock::Now().ToString(), "2026-07-01 13:00:00");
}

}  // namespace
