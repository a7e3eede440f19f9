#pragma once

#include "core/Prelude.h"

// Grows a window's frame from nothing with an overshoot, as windows open, but swells it past its size only as far as
// its title plate and close button stay on the screen and below the counters, in every frame.
Tween PopInOnScreen(Node& frame, float seconds = 0.15f);
// Slides the frame up from that far below its place, with an overshoot that never takes its top off the screen or
// under the counters.
Tween SlideInOnScreen(Node& frame, float distance, float seconds);
