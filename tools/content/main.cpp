// Checks the balance tables and the texts, and builds the game's balance data from them.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "content/ContentCheck.h"
#include "content/SpecJson.h"
#include "core/GameConfiguration.h"
#include "data/spec/SpecCheck.h"
#include "engine/storage/Cipher.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
  // An output option that was not given leaves its path empty, and then nothing is written.
  if (file.empty()) return;
  if (file.has_parent_path()) create_directories(file.parent_path());
  // The flush belongs to the condition: text still in the buffer could otherwise fail to reach the
  // disk, as when it is full, after the test has passed.
  if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// The try block spans the whole function, so an exception from reading, checking or writing ends
// as a message and exit code 1.
int main(int argc, char** argv) try {
  std::filesystem::path folder, specFile, jsonFile;
  content::Surroundings surroundings;
  bool complete = false;
  CLI::App app("Checks Tibblefold's content and builds its balance data.");
  app.add_option("content", folder, "The folder that holds balance/ and text/")->required();
  app.add_option("--code", surroundings.code, "The source folder, whose keys are looked up in the tables");
  app.add_option("--sprites", surroundings.spriteIndex, "The index of the baked art");
  app.add_option("--spec", specFile, "Where to write the enciphered balance data that the game ships");
  app.add_option("--json", jsonFile, "Where to write the balance data in the clear, for the server");
  app.add_flag("--complete", complete, "Also fail for a missing picture, text or translation");
  CLI11_PARSE(app, argc, argv);

  const content::Content tables(folder);
  auto [problems, gaps] = content::Check(tables, surroundings);
  // Gaps are printed and fail the run only when they join the problems here; without the flag they
  // are dropped.
  if (complete) problems.insert(problems.end(), gaps.begin(), gaps.end());
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  // Nothing has been written yet, so a run that ends here or at the next check leaves the output
  // files as they were.
  if (!problems.empty()) return 1;

  const std::string json = content::ToSpecJson(tables);
  // What the tables above allow, the game must play as well.
  if (const auto problem = SpecCheck::Problem(json)) {
    fmt::print(stderr, "the game would refuse this balance data: {}\n", *problem);
    return 1;
  }
  Write(jsonFile, json);
  Write(specFile, engine::Cipher::Encrypt(json, GameConfiguration::GlobalSetting::DefaultDataPassword));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
