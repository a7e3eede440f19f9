#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One kind of input that the game or its server cannot trust.
struct FuzzTarget {
  std::string_view name;
  // Sets the stage, once, and returns good inputs to start from.
  std::vector<std::string> (*prepare)();
  // Crashes or throws if the input does harm.
  void (*feed)(std::string_view input);
};

std::span<const FuzzTarget> FuzzTargets();
