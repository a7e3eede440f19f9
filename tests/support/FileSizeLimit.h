#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

// No file of this process can grow beyond this many bytes, as on a full disk: a write past it fails instead of
// stopping the process.
inline void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}
