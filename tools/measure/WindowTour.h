#pragma once

#include <vector>

#include "ui/popup/Popup.h"

// Opens the game's windows without the taps that lead to them.
namespace WindowTour {

std::vector<Popup::Type> Windows();
// Fills it first if its opener would. False when the state of the game leaves it nothing to show.
bool Open(Popup::Type window);
void CloseAll();

}  // namespace WindowTour
