#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <string_view>

#include "support/TemporaryFolder.h"

namespace {

// From the launch of a process on a new profile until its first frame is drawn; the aim is 500 ms. The driver stands
// in for the window, so the time includes writing that frame to a file.
void FirstFrame(benchmark::State& state) {
  const auto driver = std::filesystem::canonical("/proc/self/exe").replace_filename("tibblefold-drive");
  for (auto _ : state) {
    const TemporaryFolder folder;
    const std::string command = fmt::format("echo 'shot {0}/frame.png' | '{1}' --profile '{0}/profile'",
                                            folder.path().string(), driver.string());
    const auto launch = std::chrono::steady_clock::now();
    FILE* answers = popen(command.c_str(), "r");
    char answer[256] = {};
    const bool drawn =
        answers && std::fgets(answer, sizeof answer, answers) && std::string_view(answer).starts_with(R"({"ok":true)");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count());
    if (answers) pclose(answers);
    if (!drawn) return state.SkipWithError("the driver drew no frame");
  }
}

}  // namespace

BENCHMARK(FirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
