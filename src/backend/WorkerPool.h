#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace backend {

// The threads that answer requests. A few wait for work, more are started while all are busy, up to a limit beyond
// which requests wait their turn, and those started beyond the few end once there is no more work for them. An answer
// is quick, but one whose client reads it slowly holds its thread until its write gives up.
class WorkerPool final : public httplib::TaskQueue {
 public:
  WorkerPool(size_t waiting, size_t most);
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() override;

  void enqueue(std::function<void()> job) override;
  // Finishes the work that has come in, and ends every thread.
  void shutdown() override;

 private:
  using Threads = std::list<std::thread>;

  void Work(Threads::iterator self);
  // Joins the threads that have ended on their own.
  void JoinEnded(std::unique_lock<std::mutex>& lock);

  const size_t waiting_;
  const size_t most_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable ended_;
  std::deque<std::function<void()>> jobs_;
  Threads running_;
  Threads finished_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace backend
