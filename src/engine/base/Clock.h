#pragma once

#include <functional>

#include "engine/base/DateTime.h"

// The device's wall clock. Any thread may read it.
namespace engine::Clock {

// In the device's time zone.
DateTime Now();
DateTime UtcNow();

// Replaces the wall clock with a simulated one, whose zone is UTC. An empty source brings the real clock back. The
// source is called from every thread that reads the clock.
void SetSource(std::function<DateTime()> source);

// The processor time that the calling thread has had, in milliseconds: what other threads and programs take is left
// out.
double ThreadCpuMs();

}  // namespace engine::Clock
