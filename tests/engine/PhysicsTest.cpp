/*
 * Drops and throws a ball in a world with a gravity of -500 units and 50 units to the metre, then
 * checks where it is after whole seconds of frames. Positions are those within the world's node,
 * so its own offset and scale must not show in them.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

using namespace engine;

namespace {

// A ball of radius 10 at the origin of a world that is itself moved and scaled.
class Physics : public testing::Test {
 protected:
  Physics() {
    world.position = {500, 300};
    world.SetScale(0.5f);
    ball.Add<Collider>(Collider::Shape::Circle(10), Collider::Surface{});
  }

  // The box is 20 high and centred on its node, so its upper face lies at `top`.
  Collider& AddSlab(float top, Collider::Surface surface = {}) {
    return world.AddChild("slab", Vec2{0, top - 10}).Add<Collider>(Collider::Shape::Box({200, 20}), surface);
  }

  // Members are initialised in this order, so the ball has its body before the constructor gives
  // it a collider.
  Node& world = Scene::Load("Scene").AddChild<PhysicsWorld>("world", Vec2{0, -500}, 50.f).node();
  Node& ball = world.AddChild("ball");
  RigidBody& body = ball.Add<RigidBody>(RigidBody::Settings{.mass = 2});
};

TEST_F(Physics, AnImpulseThrowsABodyUnlessItIsFrozen) {
  // An impulse on a frozen body is lost, not saved up: otherwise the ball would later get to 200
  // instead of 100.
  body.frozen = true;
  body.AddImpulse({4, 0});
  Loop::Run(1);
  EXPECT_EQ(ball.position, Vec2{});

  body.frozen = false;
  body.AddImpulse({4, 0});
  body.AddAngularImpulse(0.01f);
  Loop::Run(1);
  // 4 / 2 = 2 metres a second, or 100 units; the fall is 500 / 2 = 250. The disc's inertia is 2 *
  // 0.2² / 2 = 0.04, and 0.01 / 0.04 gives 0.25 radians.
  EXPECT_NEAR(ball.position.x, 100, 0.5);
  EXPECT_NEAR(ball.position.y, -250, 5);
  EXPECT_NEAR(ball.rotation, 14.3, 0.5) << "a quarter of a radian";
}

TEST_F(Physics, CollidersFollowScaleAndTakePartWhileEnabledAndAlive) {
  Collider& upper = AddSlab(-100);
  Collider& lower = AddSlab(-200);
  ball.SetScale(2);
  Loop::Run(2);
  // Scaled by 2 the radius is 20, so the ball rests at -100 + 20.
  EXPECT_NEAR(ball.position.y, -80, 1);

  upper.SetEnabled(false);
  Loop::Run(2);
  EXPECT_NEAR(ball.position.y, -180, 1);

  lower.node().Destroy();
  Loop::Run(1);
  EXPECT_LT(ball.position.y, -300);
}

TEST_F(Physics, ATriggerReportsEachEntryAndItsHandlerMayMoveTheBody) {
  int entries = 0;
  AddSlab(-100, {.trigger = true}).onEnter.Connect([&](Collider& other) {
    EXPECT_EQ(&other.node(), &ball);
    // Back at the origin the ball falls in a second time, and then through, as a trigger holds
    // nothing up.
    if (++entries == 1) ball.position = {};
  });
  Loop::Run(2);
  EXPECT_EQ(entries, 2);
  EXPECT_LT(ball.position.y, -300);
}

}  // namespace
