/*
 * Gives a hundred tasks to a worker that goes out of scope at once, then checks that all of them
 * ran in order. The list needs no lock, as it is read only after the worker is gone.
 */
#include "engine/base/Worker.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Worker, RunsItsTasksInTurnAndFinishesThemBeforeItGoes) {
  std::vector<int> done;
  std::future<int> last;
  {
    Worker worker;
    for (int task = 0; task < 100; ++task) {
      last = worker.Run([&done, task] {
        done.push_back(task);
        return task;
      });
    }
  }
  ASSERT_EQ(done.size(), 100);
  for (int task = 0; task < 100; ++task) EXPECT_EQ(done[task], task);
  EXPECT_EQ(last.get(), 99);
}

}  // namespace
}  // namespace engine
