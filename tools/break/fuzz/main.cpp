// What libFuzzer calls. It leaves options with two dashes alone, so --target=NAME is ours.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "break/Dice.h"
#include "break/Mangle.h"
#include "break/fuzz/FuzzTargets.h"
#include "support/TemporaryFolder.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// LLVMFuzzerInitialize sets this before the first input, or ends the process when no name matches,
// so feeding needs no null check.
const FuzzTarget* target = nullptr;

std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

std::string SeedOption(const std::vector<std::string>& seeds) {
  // Static, so that the folder outlives this call: libFuzzer opens the seed files only later.
  static const TemporaryFolder folder;
  std::vector<std::string> files;
  for (const std::string& seed : seeds)
    std::ofstream(files.emplace_back(folder / std::to_string(files.size()))) << seed;
  return fmt::format("-seed_inputs={}", fmt::join(files, ","));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // libFuzzer goes on using the array after this returns, so both it and the seed option are
  // static.
  static std::vector<char*> arguments(*argv, *argv + *argc);
  for (const FuzzTarget& candidate : FuzzTargets()) {
    if (std::ranges::count(arguments, fmt::format("--target={}", candidate.name)) > 0) target = &candidate;
  }
  if (!target) {
    for (const FuzzTarget& candidate : FuzzTargets()) fmt::print(stderr, "try --target={}\n", candidate.name);
    std::exit(1);
  }
  static std::string seeds = SeedOption(target->prepare());
  arguments.push_back(seeds.data());
  *argc = static_cast<int>(arguments.size());
  // argv ends in a null pointer that argc does not count, hence the push after argc is set.
  arguments.push_back(nullptr);
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target->feed(AsText(data, size));
  return 0;
}

// Most changes of bytes only break the JSON, so two in three change values instead.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  Dice dice(seed);
  const std::string_view input = AsText(data, size);
  const std::string mangled = dice.OneIn(3) ? std::string(input) : Mangle(input, dice);
  // Text that comes out unchanged or larger than the buffer goes to libFuzzer's own mutator, with
  // data still untouched. The one input in three that skips Mangle gets its byte changes this way
  // too.
  if (mangled == input || mangled.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(mangled, data);
  return mangled.size();
}
