#pragma once

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <vector>

// Times a stretch of work by two clocks: the wall's, and the processor time of the calling thread, which leaves out
// what other programs took. Its own reading of them, since the bare SDL program that it also times has no engine.
class Stopwatch {
 public:
  double WallMs() const { return Read(CLOCK_MONOTONIC) - wall_; }
  double CpuMs() const { return Read(CLOCK_THREAD_CPUTIME_ID) - cpu_; }

 private:
  static double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  double wall_ = Read(CLOCK_MONOTONIC);
  double cpu_ = Read(CLOCK_THREAD_CPUTIME_ID);
};

inline constexpr double kMegabyte = 1e6;

inline double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

inline double Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return values.at((values.size() * percent + 99) / 100 - 1);
}
