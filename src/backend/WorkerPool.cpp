#include "backend/WorkerPool.h"

namespace backend {
namespace {

// How long a thread beyond the waiting few stays for more work.
constexpr std::chrono::seconds kLinger{5};

}  // namespace

WorkerPool::WorkerPool(size_t waiting, size_t most) : waiting_(waiting), most_(std::max(most, waiting)) {
  const std::scoped_lock lock(mutex_);
  for (size_t i = 0; i < waiting_; ++i) {
    const auto self = running_.emplace(running_.end());
    *self = std::thread([this, self] { Work(self); });
  }
}

WorkerPool::~WorkerPool() { shutdown(); }

void WorkerPool::enqueue(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  if (idle_ < jobs_.size() && running_.size() < most_) {
    const auto self = running_.emplace(running_.end());
    *self = std::thread([this, self] { Work(self); });
  }
  wake_.notify_one();
  JoinEnded(lock);
}

void WorkerPool::shutdown() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  wake_.notify_all();
  ended_.wait(lock, [this] { return running_.empty(); });
  JoinEnded(lock);
}

void WorkerPool::Work(Threads::iterator self) {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait_for(lock, kLinger, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    if (jobs_.empty()) {
      if (stopping_ || running_.size() > waiting_) break;
      continue;
    }
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
  finished_.splice(finished_.end(), running_, self);
  ended_.notify_all();
}

void WorkerPool::JoinEnded(std::unique_lock<std::mutex>& lock) {
  if (finished_.empty()) return;
  Threads ended;
  ended.swap(finished_);
  lock.unlock();
  for (std::thread& thread : ended) thread.join();
  lock.lock();
}

}  // namespace backend
