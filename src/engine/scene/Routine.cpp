#include "engine/scene/Routine.h"

#include <optional>
#include <vector>

#include "engine/scene/Time.h"

namespace engine {

struct RoutineRun {
  Routine routine;
  // The innermost of the routines that await each other.
  std::coroutine_handle<> waiting;
  Wait::Phase phase = Wait::Phase::Update;
  std::optional<double> dueAt;
  std::function<bool()> condition;
  int64_t suspendedInFrame = 0;
  uint64_t suspendedInPass = 0;
  bool ended = false;
};

namespace {

// Sums of frame times fall a hair short of the round numbers that routines wait for.
constexpr double kTimeTolerance = 1e-4;

uint64_t pass = 0;

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
  // Never destroyed: the locals of suspended routines must not be torn down among the statics at exit.
  static auto& runs = *new std::vector<std::shared_ptr<RoutineRun>>;
  return runs;
}

bool IsDue(const RoutineRun& run, Wait::Phase phase) {
  if (run.ended || run.phase != phase || run.suspendedInPass == pass) return false;
  if (phase != Wait::Phase::Update) return true;
  if (run.suspendedInFrame == Time::Frame()) return false;
  if (run.dueAt) return Time::Now() + kTimeTolerance >= *run.dueAt;
  return !run.condition || run.condition();
}

}  // namespace

void Wait::await_suspend(Routine::Handle waiting) {
  RoutineRun& run = *waiting.promise().run;
  run.waiting = waiting;
  run.phase = phase;
  run.dueAt = seconds > 0 ? std::optional(run.dueAt.value_or(Time::Now()) + seconds) : std::nullopt;
  run.condition = std::move(condition);
  run.suspendedInFrame = Time::Frame();
  run.suspendedInPass = pass;
}

bool RoutineHandle::Running() const {
  const auto run = run_.lock();
  return run && !run->ended;
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->ended = true;
}

RoutineHandle Scheduler::Adopt(Routine routine) {
  const auto run = Runs().emplace_back(std::make_shared<RoutineRun>());
  routine.handle_.promise().run = run.get();
  run->waiting = routine.handle_;
  run->routine = std::move(routine);
  return RoutineHandle(run);
}

void Scheduler::RunFirstStep(const RoutineHandle& handle) { Step(*handle.run_.lock()); }

void Scheduler::Resume(Wait::Phase phase) {
  ++pass;
  auto& runs = Runs();
  // By index: a step may start more routines.
  for (size_t i = 0; i < runs.size(); ++i) {
    RoutineRun& run = *runs[i];
    if (IsDue(run, phase) && !run.ended) Step(run);
  }
  if (phase == Wait::Phase::EndOfFrame) std::erase_if(runs, [](const auto& run) { return run->ended; });
}

void Scheduler::Step(RoutineRun& run) {
  run.waiting.resume();
  if (run.routine.handle_.done()) run.ended = true;
}

}  // namespace engine
