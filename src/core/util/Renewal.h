#pragma once

#include <string_view>

#include "engine/base/DateTime.h"

// The clock of something that is drawn anew at intervals, such as a menu or a price list. It runs on the server's
// time and is kept on the device.
struct Renewal {
  // Zero or less when it is due, as it is before the first time.
  engine::TimeSpan Remaining() const;
  // Starts the next interval if this one is over, and tells whether it was.
  bool RestartIfDue() const;

  // The preference that holds the start of the interval, and the option that gives its seconds.
  std::string_view startKey;
  std::string_view intervalOption;
};
