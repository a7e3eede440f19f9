#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// A thread of its own for work that should not hold up a frame, such as enciphering a save. It takes one task at a
// time, in the order given, and finishes those it was given before it is destroyed.
class Worker {
 public:
  Worker() : thread_([this] { RunUntilDestroyed(); }) {}
  Worker(const Worker&) = delete;
  ~Worker() {
    {
      const std::scoped_lock lock(mutex_);
      closing_ = true;
    }
    given_.notify_one();
    thread_.join();
  }

  template <class Task>
  auto Run(Task task) -> std::future<decltype(task())> {
    auto packaged = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
    auto result = packaged->get_future();
    {
      const std::scoped_lock lock(mutex_);
      tasks_.emplace_back([packaged] { (*packaged)(); });
    }
    given_.notify_one();
    return result;
  }

 private:
  void RunUntilDestroyed() {
    std::unique_lock lock(mutex_);
    for (;;) {
      given_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable given_;
  std::deque<std::function<void()>> tasks_;
  bool closing_ = false;
  // Last, so that it starts when the rest is ready.
  std::thread thread_;
};

}  // namespace engine
