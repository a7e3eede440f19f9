/*
 * Runs a debug action by name once the world is ready, then steps one frame for it to take effect.
 */
#include "drive/Driver.h"
#include "core/GameMain.h"
#include "debug/DebugOptions.h"

void Driver::Debug(std::string_view action) {
  RequireRunning();
  const DebugOptions::Action* found = DebugOptions::Find(action);
  if (!found) throw std::runtime_error("there is no debug action '" + std::string(action) + "'");
  if (!GameMain::initialized) throw std::runtime_error("the world is not ready");
  found->run();
  Step();
}
