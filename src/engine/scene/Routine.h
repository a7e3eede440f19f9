#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

// Behaviour over time, written as a coroutine that the frame loop resumes. It does nothing until it is started
// (Component::StartRoutine) or awaited by another routine. A routine outlives its caller, so it takes its
// parameters by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().run = caller.promise().run;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// What a routine can wait for. Every wait suspends, so a loop around one never spins.
struct [[nodiscard]] Wait {
  enum class Phase { Update, FixedStep, EndOfFrame };

  Phase phase = Phase::Update;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const {}
};

// Waits that follow each other count from when the last was due, so a loop of them does not drift.
inline Wait WaitSeconds(double seconds) { return {.seconds = seconds}; }
inline Wait WaitRealSeconds(double seconds) { return WaitSeconds(seconds); }
// Tests the condition once a frame, from the next frame on.
inline Wait WaitUntil(std::function<bool()> condition) { return {.condition = std::move(condition)}; }
inline Wait NextFrame() { return {}; }
inline Wait WaitFixedStep() { return {.phase = Wait::Phase::FixedStep}; }
inline Wait WaitEndOfFrame() { return {.phase = Wait::Phase::EndOfFrame}; }

// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool Running() const;
  // A step under way runs on to its next wait.
  void Stop();

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  std::weak_ptr<RoutineRun> run_;
};

// Keeps the running routines and resumes those that are due. For the engine's own use.
class Scheduler {
 public:
  static RoutineHandle Adopt(Routine routine);
  static void RunFirstStep(const RoutineHandle& handle);
  static void Resume(Wait::Phase phase);

 private:
  static void Step(RoutineRun& run);
};

}  // namespace engine
