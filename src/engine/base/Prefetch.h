#pragma once

#include <cstddef>

namespace engine {

inline constexpr size_t kCacheLine = 64;

// Starts bringing memory into the processor's cache, for what a loop will read a little later. It reads nothing, so
// the memory may have been freed meanwhile.
inline void Prefetch(const void* at, size_t lines = 1) {
  for (size_t line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(at) + line * kCacheLine);
}

}  // namespace engine
