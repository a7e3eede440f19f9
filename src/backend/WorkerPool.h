#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

// The threads that answer requests. All of them are started with the pool, so that a process that has no room for
// another thread later never has to make one, and work waits for them in a queue of bounded length. Heavy work, such
// as a large body, which costs many times its size while it is read, goes to only a few threads at once and waits
// behind light work, so that neither memory nor light requests suffer from many of it. An answer is quick, but one
// whose client reads it slowly holds its thread until its write gives up.
class WorkerPool {
 public:
  // Told whether to do its work, or to let it go because the pool stops before its turn.
  using Job = std::function<void(bool done)>;

  // Throws std::system_error when the threads cannot be had. `idle` runs on a thread that has had nothing to do for
  // a while.
  WorkerPool(size_t threads, size_t mostWaiting, size_t mostHeavy, std::function<void()> idle = {});
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  // False, and the job left with the caller, when as many wait as may.
  bool TryEnqueue(Job& job, bool heavy = false);
  // Lets the jobs under way finish, lets go of those that wait, and ends every thread.
  void Shutdown();

 private:
  void Work();

  // Whether a thread may take a job now.
  bool HasWork() const { return !light_.empty() || (!heavy_.empty() && heavyRunning_ < mostHeavy_); }

  const size_t mostWaiting_;
  const size_t mostHeavy_;
  const std::function<void()> idle_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> light_;
  std::deque<Job> heavy_;
  size_t heavyRunning_ = 0;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace backend
