#include "backend/WorkerPool.h"

namespace backend {
namespace {

// How long a thread waits for work before it counts as idle.
constexpr std::chrono::seconds kIdleAfter{1};

}  // namespace

WorkerPool::WorkerPool(size_t threads, size_t mostWaiting, std::function<void()> idle)
    : mostWaiting_(mostWaiting), idle_(std::move(idle)) {
  try {
    threads_.reserve(threads);
    for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  } catch (...) {
    Shutdown();
    throw;
  }
}

WorkerPool::~WorkerPool() { Shutdown(); }

bool WorkerPool::TryEnqueue(Job& job) {
  {
    const std::scoped_lock lock(mutex_);
    if (stopping_ || jobs_.size() >= mostWaiting_) return false;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

void WorkerPool::Shutdown() {
  std::deque<Job> abandoned;
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    abandoned.swap(jobs_);
  }
  wake_.notify_all();
  for (Job& job : abandoned) job(false);
  threads_.clear();
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!wake_.wait_for(lock, kIdleAfter, [this] { return stopping_ || !jobs_.empty(); })) {
      if (!idle_) continue;
      lock.unlock();
      idle_();
      lock.lock();
      continue;
    }
    if (stopping_) break;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    // A job answers for its own failures; one that throws all the same must not take the thread with it.
    try {
      job(true);
    } catch (...) {
    }
    job = nullptr;
    lock.lock();
  }
}

}  // namespace backend
