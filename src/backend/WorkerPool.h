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

// The server's threads. Each connection gets one as soon as it comes in, so that clients who are slow to send hold
// up nobody else: a few threads wait for work, more are started while all are busy, up to a limit beyond which
// connections wait their turn, and those started beyond the few end once there is no more work for them.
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
