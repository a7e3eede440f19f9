#pragma once

#include "drive/Driver.h"
#include "measure/Report.h"

// Each trial plays one run of the game, and so needs a process of its own.
namespace Trials {

inline constexpr double kMostWorkMs = 1;
inline constexpr double kLongestFrameMs = 8;
inline constexpr int kMostDrawCallsInWorld = 40;
inline constexpr int kMostDrawCallsWithWindow = 120;
inline constexpr double kMostTimesBareSdl = 1.3;
inline constexpr double kMostMegabytesOverBare = 150;
inline constexpr double kMostMegabytesOfGrowth = 5;
inline constexpr double kMostMegabytesOfTextures = 100;
inline constexpr double kLatestFirstFrameMs = 500;
inline constexpr double kLeastTimesRealTime = 200;

struct Setup {
  Driver::Options game;
  // Lists every window, not only those that miss a target.
  bool verbose = false;
  // Where to keep the first frames of each window's opening, as they were drawn; none to keep none.
  std::filesystem::path shots;
};

void Start(const Setup& setup, Report& report);
void Frames(const Setup& setup, Report& report);
void Windows(const Setup& setup, Report& report);
void Memory(const Setup& setup, Report& report);
void Day(const Setup& setup, Report& report);

}  // namespace Trials
