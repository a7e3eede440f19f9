#pragma once

#include <string>

namespace engine {

// Tells a player who started the game from the desktop, where nobody reads standard error, why it has stopped.
// Returns at once when there is no display to show it on, as under the driver and the tests.
void ShowStopMessage(const std::string& title, const std::string& line);

}  // namespace engine
