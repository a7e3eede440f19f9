#include "backend/WorkerPool.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace backend {
namespace {

// How long a thread waits for work before it counts as idle.
constexpr std::chrono::seconds kIdleAfter{1};

}  // namespace

WorkerPool::WorkerPool(size_t threads, size_t mostWaiting, size_t mostHeavy, std::function<void()> idle)
    : mostWaiting_(mostWaiting), mostHeavy_(mostHeavy), idle_(std::move(idle)) {
  try {
    threads_.reserve(threads);
    for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  } catch (...) {
    Shutdown();
    throw;
  }
}

WorkerPool::~WorkerPool() { Shutdown(); }

bool WorkerPool::TryEnqueue(Job& job, bool heavy) {
  {
    const std::scoped_lock lock(mutex_);
    if (stopping_ || light_.size() + heavy_.size() >= mostWaiting_) return false;
    // The job is moved only once there is room for it.
    try {
      (heavy ? heavy_ : light_).push_back(std::move(job));
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  wake_.notify_one();
  return true;
}

void WorkerPool::Shutdown() {
  std::deque<Job> abandoned;
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    abandoned.swap(light_);
    std::ranges::move(heavy_, std::back_inserter(abandoned));
    heavy_.clear();
  }
  wake_.notify_all();
  for (Job& job : abandoned) job(false);
  threads_.clear();
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!wake_.wait_for(lock, kIdleAfter, [this] { return stopping_ || HasWork(); })) {
      if (!idle_) continue;
      lock.unlock();
      idle_();
      lock.lock();
      continue;
    }
    if (stopping_) break;
    const bool heavy = light_.empty();
    std::deque<Job>& jobs = heavy ? heavy_ : light_;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    heavyRunning_ += heavy ? 1 : 0;
    lock.unlock();
    // A job answers for its own failures; one that throws all the same must not take the thread with it.
    try {
      job(true);
    } catch (...) {
    }
    job = nullptr;
    lock.lock();
    if (heavy) {
      --heavyRunning_;
      // Another heavy job may wait for this one's end rather than for new work.
      if (!heavy_.empty()) wake_.notify_one();
    }
  }
}

}  // namespace backend
