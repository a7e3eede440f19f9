/*
 * Gives the wall time as a DateTime, from the simulated source if one is set and otherwise from
 * the system clock. Now shifts system time into the local zone but passes simulated time on
 * unchanged.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine::Clock {
namespace {

std::mutex mutex;
std::function<DateTime()> simulated;

std::optional<DateTime> SimulatedNow() {
  const std::scoped_lock lock(mutex);
  // The source runs while the mutex is held, so it must not call Now, UtcNow or SetSource itself.
  return simulated ? std::optional(simulated()) : std::nullopt;
}

DateTime SystemNow() {
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(elapsed.count());
}

}  // namespace

DateTime Now() {
  if (const auto now = SimulatedNow()) return *now;
  const DateTime utc = SystemNow();
  const std::time_t seconds = utc.UnixMilliseconds() / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is the seconds east of UTC, daylight saving included: 3600 turns 12:00 into 13:00.
  return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime UtcNow() { return SimulatedNow().value_or(SystemNow()); }

void SetSource(std::function<DateTime()> source) {
  const std::scoped_lock lock(mutex);
  simulated = std::move(source);
}

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace engine::Clock
