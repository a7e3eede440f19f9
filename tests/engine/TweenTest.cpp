/*
 * Runs tweens on one node by advancing the engine's loop by set amounts of time, then compares the
 * node's values with ones worked out by hand. Callbacks append words to a shared string, so one
 * comparison shows which of them ran and in what order. The last test needs no node and samples
 * the easing curves directly.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

class Tweens : public testing::Test {
 protected:
  // Linear easing keeps the position proportional to the time, which makes the expected values
  // easy to work out.
  Tween Slide(float x, float seconds) { return tween::MoveLocalX(node, x, seconds).SetEase(Ease::Linear); }
  std::function<void()> Note(const char* word) {
    return [this, word] { trace += word; };
  }

  Node& node = Scene::Load("Scene").AddChild("node");
  std::string trace;
};

TEST_F(Tweens, StartFromWhereTheTargetIsWhenTheyBeginAndOutlastDeactivation) {
  tween::MoveLocalX(node, 20, 1).SetDelay(0.5f).OnComplete(Note("done"));
  Loop::Run(0.25);
  // The delay of 0.5 is not over yet, so the slide must begin at 12, not at 0. Half a second into
  // it, it stands at 12 + 0.75 * 8 = 18.
  node.position.x = 12;
  node.SetActive(false);
  Loop::Run(0.75);
  EXPECT_NEAR(node.position.x, 18, 1e-3) << "out-quad is three quarters there at half time";
  Loop::Run(0.5);
  EXPECT_EQ(node.position.x, 20);
  EXPECT_EQ(trace, "done");
}

TEST_F(Tweens, AreDroppedWithoutCompletingWhenKilledOrTheirTargetIsGone) {
  Node& doomed = node.AddChild("doomed");
  tween::Fade(doomed, 0, 1).OnComplete(Note("gone "));
  // The sequence belongs to node, which survives, so its callback still runs although the scale
  // before it has lost its target.
  tween::Sequence(node).Append(tween::Scale(doomed, 2, 1)).AppendCallback(Note("the rest"));
  Slide(10, 1).SetId("slide").OnComplete(Note("by id "));
  Loop::Run(0.5);
  doomed.Destroy();
  tween::Kill("slide");
  Loop::Run(1);
  EXPECT_NEAR(node.position.x, 5, 1e-3);
  EXPECT_EQ(trace, "the rest");
}

TEST_F(Tweens, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
  tween::Sequence(node)
      .Append(Slide(10, 1))
      .Join(tween::Scale(node, 3, 2))
      .AppendCallback([&] { trace += fmt::format("{} {} ", node.position.x, node.scale.x); })
      .AppendInterval(1)
      .Append(Slide(20, 1))
      .OnComplete(Note("done"));
  // One frame covers the slide with the longer scale beside it (to 2 s), the pause (to 3 s) and
  // half of the second slide. The callback must still see 10 and 3, not the 15 that the frame ends
  // on.
  Loop::Step(3.5);
  EXPECT_EQ(trace, "10 3 ");
  EXPECT_NEAR(node.position.x, 15, 1e-3);
  Loop::Step(0.5);
  EXPECT_EQ(trace, "10 3 done");
}

TEST_F(Tweens, ACallbackMayKillItsSequenceOrDestroyItsTarget) {
  tween::Sequence(node).AppendCallback([&] { tween::Kill(node); }).AppendCallback(Note("killed"));
  Node& other = node.AddChild("other");
  tween::Sequence(other)
      .AppendCallback([&] { other.Destroy(); })
      .Append(tween::Fade(other, 0, 1))
      .OnComplete(Note("gone"));
  Loop::Run(2);
  EXPECT_EQ(trace, "");
}

TEST_F(Tweens, LoopAndCanBeAwaited) {
  // Even an empty sequence completes only once the loop runs, as the trace is still empty after
  // all three are set up.
  tween::Sequence(node).OnComplete(Note("empty "));
  tween::Sequence(node).AppendInterval(0.4f).AppendCallback(Note("tick ")).SetLoops(3);
  node.Add<Component>().StartRoutine([&]() -> Routine {
    co_await Slide(10, 1).SetLoops(2, LoopType::Yoyo);
    trace += "back";
  });
  EXPECT_EQ(trace, "");
  // The slide is 0.75 s into its way back from 10, which leaves 2.5. The routine goes on only
  // after both loops, at 2 s.
  Loop::Run(1.75);
  EXPECT_NEAR(node.position.x, 2.5, 1e-3);
  Loop::Run(0.5);
  EXPECT_EQ(node.position.x, 0);
  EXPECT_EQ(trace, "empty tick tick tick back");
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  constexpr int kSteps = 2000;
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    const auto at = [&](int step) { return Eased(static_cast<Ease>(ease), static_cast<float>(step) / kSteps); };
    EXPECT_EQ(at(0), 0) << ease;
    EXPECT_EQ(at(kSteps), 1) << ease;
    // Within 1/2000 of its course no curve may move by more than 0.05, while both ends have to be
    // exact.
    for (int step = 0; step < kSteps; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05) << ease << " at " << step;
  }
}

}  // namespace
