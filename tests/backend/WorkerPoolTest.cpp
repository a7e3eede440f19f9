/*
 * Holds a pool's threads on latches so that its limits can be checked while they are full: how
 * many jobs may wait, what a shutdown does with those, and how many heavy jobs run at once. Jobs
 * report through atomic counters captured by reference, so the counters and latches have to
 * outlive the pool. The bool given to a job says whether it is run or let go.
 */
#include "backend/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace {

using namespace backend;
using namespace std::chrono_literals;

TEST(WorkerPool, QueuesOnlySoManyAndLetsThoseThatWaitGoWhenItStops) {
  constexpr size_t kThreads = 2;
  constexpr size_t kWaiting = 3;
  std::atomic<int> done = 0;
  std::atomic<int> letGo = 0;
  std::latch started(kThreads);
  std::latch release(1);
  std::optional<WorkerPool> pool(std::in_place, kThreads, kWaiting, kThreads);
  for (size_t i = 0; i < kThreads; ++i) {
    WorkerPool::Job busy = [&](bool) {
      started.count_down();
      release.wait();
      ++done;
    };
    ASSERT_TRUE(pool->TryEnqueue(busy));
  }
  // Both threads must have taken their busy job by now, or one still in the queue would use up a
  // waiting place.
  started.wait();
  for (size_t i = 0; i < kWaiting; ++i) {
    WorkerPool::Job waiting = [&](bool run) { ++(run ? done : letGo); };
    ASSERT_TRUE(pool->TryEnqueue(waiting));
  }
  bool called = false;
  WorkerPool::Job beyond = [&](bool) { called = true; };
  EXPECT_FALSE(pool->TryEnqueue(beyond));
  // A refused job stays with its caller, still callable and not moved from.
  ASSERT_TRUE(beyond);

  // Shutdown needs a thread of its own: it returns after the busy jobs end, and they wait for
  // release, which opens below once the three waiting jobs are let go.
  std::jthread stop([&] { pool->Shutdown(); });
  while (letGo < static_cast<int>(kWaiting)) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(done, 0);
  release.count_down();
  stop.join();
  EXPECT_EQ(done, static_cast<int>(kThreads));
  EXPECT_FALSE(called);
  EXPECT_FALSE(pool->TryEnqueue(beyond));
}

}  // namespace

namespace {

TEST(WorkerPool, RunsOnlySoManyHeavyJobsAtOnceAndLightOnesMeanwhile) {
  constexpr size_t kThreads = 4;
  constexpr size_t kMostHeavy = 2;
  std::atomic<int> heavyRunning = 0;
  std::atomic<int> mostHeavyRunning = 0;
  std::atomic<int> lightDone = 0;
  std::latch release(1);
  WorkerPool pool(kThreads, 16, kMostHeavy);
  for (int i = 0; i < 6; ++i) {
    WorkerPool::Job heavy = [&](bool) {
      const int running = ++heavyRunning;
      // Raises the peak without a lock; a failed exchange reloads most, and the loop ends once the
      // recorded peak is as high as running.
      for (int most = mostHeavyRunning; most < running && !mostHeavyRunning.compare_exchange_weak(most, running);) {
      }
      release.wait();
      --heavyRunning;
    };
    ASSERT_TRUE(pool.TryEnqueue(heavy, /*heavy=*/true));
  }
  for (int i = 0; i < 4; ++i) {
    WorkerPool::Job light = [&](bool) { ++lightDone; };
    ASSERT_TRUE(pool.TryEnqueue(light));
  }
  // The light ones are done while the heavy ones hold only so many threads.
  while (lightDone < 4 || heavyRunning < static_cast<int>(kMostHeavy)) std::this_thread::sleep_for(1ms);
  // Gives a third heavy job, if one were let through, time to show in the peak.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(mostHeavyRunning, static_cast<int>(kMostHeavy));
  release.count_down();
}

}  // namespace
