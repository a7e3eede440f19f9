#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// A box asked for with neither would wait on a display that never comes, or on a helper program.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

void ShowStopMessage(const std::string& title, const std::string& line) {
  if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

}  // namespace engine
