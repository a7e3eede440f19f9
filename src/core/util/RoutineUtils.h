#pragma once

#include "core/GameMain.h"

// Waits for routines, beyond those of the engine.
namespace RoutineUtils {

// Measured on the world clock, which advances with the fixed steps.
inline engine::Wait WaitForWorldTime(float seconds) {
  return engine::WaitUntil(
      [end = GameMain::worldTimer.Now() + seconds] { return GameMain::worldTimer.IsExpired(end); });
}

}  // namespace RoutineUtils
