/*
 * Follows routines and component hooks through frames run by hand with Loop::Step and Loop::Run. A
 * routine belongs to the component that started it and ends with that component's node or scene,
 * or when the node is deactivated. The tests count steps or append words to a trace, so the order
 * and number of calls can be compared.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

Component& NewActor() { return Scene::Load("Scene").AddChild<Component>("actor"); }

Routine Count(int* count, double seconds) {
  for (;;) {
    co_await WaitSeconds(seconds);
    ++*count;
  }
}

// The inner routine ends its own owner or handle and is then still running. It may finish the
// step, but must not resume after its next wait, nor may the outer one that awaits it.
TEST(Routine, EndingItselfInMidStepRunsOnToTheNextWaitAndNoFurther) {
  using Ending = void (*)(Component&, RoutineHandle&);
  const std::pair<const char*, Ending> endings[] = {
      {"stop", [](Component&, RoutineHandle& handle) { handle.Stop(); }},
      {"stop all", [](Component& actor, RoutineHandle&) { actor.StopAllRoutines(); }},
      {"deactivate", [](Component& actor, RoutineHandle&) { actor.SetActive(false); }},
      {"blink", [](Component& actor, RoutineHandle&) { actor.SetActive(false), actor.SetActive(true); }},
      {"destroy", [](Component& actor, RoutineHandle&) { actor.node().Destroy(); }},
      {"unload", [](Component&, RoutineHandle&) { Scene::Unload("Scene"); }},
  };
  for (const auto& [name, end] : endings) {
    Component& actor = NewActor();
    const auto local = std::make_shared<int>();
    std::string trace;
    RoutineHandle handle;
    // The captures live in this lambda and not in the coroutine's frame, so it is a named variable
    // that outlasts the run.
    const auto inner = [&]() -> Routine {
      // Held across the waits, so that the count below shows the routine's frame was freed.
      const auto held = local;  // NOLINT(performance-unnecessary-copy-initialization)
      co_await NextFrame();
      end(actor, handle);
      // Reads the node after it was destroyed or its scene unloaded, so both must put off the
      // freeing until the step is over.
      trace += actor.node().name;
      co_await NextFrame();
      trace += " inner went on";
    };
    handle = actor.StartRoutine([&]() -> Routine {
      co_await inner();
      trace += " outer went on";
    });
    Loop::Run(0.1);
    EXPECT_EQ(trace, "actor") << name;
    EXPECT_FALSE(handle.Running()) << name;
    // Just `local` itself is left, so the copy in the inner frame is gone.
    EXPECT_EQ(local.use_count(), 1) << name;
    // For "unload" the scene is already gone, and unloading it again must do no harm.
    Scene::Unload("Scene");
  }
}

TEST(Routine, TakesItsFirstStepAtOnceButNotOnAnInactiveNode) {
  Component& actor = NewActor();
  int steps = 0;
  const auto hide = [&]() -> Routine {
    ++steps;
    actor.SetActive(false);
    co_await NextFrame();
    ++steps;
  };
  actor.StartRoutine(hide);
  EXPECT_EQ(steps, 1);
  // The first call hid the node, so this one takes no step, and activating the node afterwards
  // revives neither routine.
  actor.StartRoutine(hide);
  actor.SetActive(true);
  Loop::Run(0.1);
  EXPECT_EQ(steps, 1);
}

TEST(Routine, WaitsDoNotDriftInAnHour) {
  Component& actor = NewActor();
  for (const double frame : {1.0 / 60, 0.0173, 0.33}) {
    int count = 0;
    actor.StartRoutine(Count(&count, 1));
    for (const double end = Time::Now() + 3600; Time::Now() < end;) Loop::Step(frame);
    EXPECT_EQ(count, 3600) << frame;
    // The routine holds a pointer to `count`, which ends with this round.
    actor.StopAllRoutines();
  }
}

// Writes down the hooks that it gets.
class Witness final : public Component {
 public:
  explicit Witness(std::string& trace) : trace_(trace) {}

 private:
  void Awake() override { trace_ += "awake "; }
  void OnEnable() override { trace_ += "enable "; }
  void Start() override { trace_ += "start "; }
  void FixedUpdate() override { trace_ += "fixed "; }
  void Update() override { trace_ += "update "; }
  void LateUpdate() override { trace_ += "late "; }
  void OnDisable() override { trace_ += "disable "; }
  void OnDestroy() override { trace_ += "destroy"; }

  std::string& trace_;
};

TEST(Loop, AFrameAndALifeRunInTheirOrder) {
  std::string trace;
  Witness& witness = Scene::Load("Scene").AddChild<Witness>("witness", trace);
  // Parameters are copied into the coroutine's frame, so the wait and the pointers last as long as
  // the routine does.
  const auto after = [](Wait wait, std::string* trace, const char* word) -> Routine {
    co_await std::move(wait);
    *trace += word;
  };
  // Started in another order than they are due, so the order in the trace comes from the kind of
  // wait.
  witness.StartRoutine(after(WaitEndOfFrame(), &trace, "end "));
  witness.StartRoutine(after(NextFrame(), &trace, "routine "));
  witness.StartRoutine(after(WaitFixedStep(), &trace, "step "));
  tween::After(witness, 0, [&] { trace += "tween "; });
  Loop::Step(1.0 / 60, [&] { trace += "draw "; });
  // The exchange also empties the trace for the second half.
  EXPECT_EQ(std::exchange(trace, {}), "awake enable start fixed step update routine tween late draw end ");

  witness.SetEnabled(false);
  Loop::Step();
  witness.SetEnabled(true);
  // A frame of two fixed steps gives two FixedUpdates but one Update. Start does not come again
  // after the component is enabled anew, and the frame run while it was disabled leaves no word.
  Loop::Step(2.0 / 60);
  Scene::Unload("Scene");
  Loop::Step();
  EXPECT_EQ(trace, "disable enable fixed fixed update late disable destroy");
}

}  // namespace
