#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr size_t kCacheLine = 64;

// Starts bringing memory into the processor's cache, for what a loop will read a little later. It reads nothing, so
// the memory may have been freed meanwhile, and nothing at all is fetched for none. The addresses are worked out as
// numbers: what they point at need not be there.
inline void Prefetch(const void* at, size_t lines = 1) {
  if (at == nullptr) return;
  const auto start = reinterpret_cast<uintptr_t>(at);
  for (size_t line = 0; line < lines; ++line) {
    __builtin_prefetch(reinterpret_cast<const void*>(start + line * kCacheLine));
  }
}

}  // namespace engine
