#pragma once

#include "engine/base/DateTime.h"

// "hh:mm:ss", as the timers of the world show it: whole days are left out.
inline std::string CountdownWithoutDays(engine::TimeSpan span) {
  return (span - engine::TimeSpan::FromDays(span.Days())).Countdown();
}
