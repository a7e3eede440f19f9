#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <new>

// A function that runs in a process of its own, as each run of the game has to. What it throws is printed, and is its
// failure. Start one only from a process that has no threads.
class Process {
 public:
  explicit Process(const std::function<void()>& run);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Running() const;
  // Waits for its end, and throws std::runtime_error unless it went well.
  void Join() const;
  // As by kill -9. Throws std::runtime_error if it had failed before.
  void Kill() const;

  // Ends the calling process, as hung, unless this is called again within two minutes.
  static void StillAlive();
  // Runs `count` jobs, so many at a time, and returns the number that failed.
  static int RunAll(int count, int atOnce, const std::function<void(int index)>& job);

 private:
  pid_t id_;
};

// A plain value that processes started afterwards share with this one.
template <class T>
class Shared {
 public:
  Shared() : value_(new(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T()) {}
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;
  ~Shared() { munmap(value_, sizeof(T)); }

  T& operator*() const { return *value_; }
  T* operator->() const { return value_; }

 private:
  T* value_;
};
