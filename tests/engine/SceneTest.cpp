/*
 * Covers how long objects live across scenes: two kinds of singleton and a pool that uses its
 * nodes again. A MonoSingleton outlives its scene and does away with later ones, while a
 * SingletonComponent goes with its scene and lets a second one be. The pool must hand out a used
 * object as if it were new.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

struct Manager final : MonoSingleton<Manager> {
  void Update() override { ++updates; }
  // Static, so it counts the updates of all managers together: the 1 below shows that the second
  // never had one.
  static inline int updates = 0;
};

struct Director final : SingletonComponent<Director> {
  void OnInitialize() override { ++setUps; }
  int setUps = 0;
};

struct Coin final : Component {
  void OnEnable() override { appearances.push_back(Position()); }
  std::vector<Vec2> appearances;
};

TEST(Singleton, TheFirstManagerOutlivesItsSceneAndLaterOnesVanish) {
  EXPECT_FALSE(Manager::Exists());
  const Manager& first = Scene::Load("Main").AddChild("managers").AddChild<Manager>("first");
  Scene::Unload("Main");
  // Held weakly, so that its end can be seen.
  const Weak<Node> second = Scene::Load("Main").AddChild<Manager>("second").node();
  Loop::Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Manager::Instance(), &first);
  EXPECT_EQ(Manager::updates, 1);

  first.node().Destroy();
  EXPECT_FALSE(Manager::Exists());
  const Manager& next = Scene::Load("Main").AddChild<Manager>("next");
  EXPECT_EQ(&Manager::Instance(), &next);
}

TEST(Singleton, AComponentIsSetUpOnceIgnoresASecondAndGoesWithItsScene) {
  Node& scene = Scene::Load("Main");
  Director& first = scene.AddChild<Director>("first");
  Director& second = scene.AddChild<Director>("second");
  // Already set up by now, so another call must change nothing.
  first.Initialize();
  EXPECT_EQ(first.setUps, 1);
  EXPECT_TRUE(second.Alive());
  // The end of a director that is not the instance must leave the instance in place.
  second.node().Destroy();
  EXPECT_EQ(&Director::Instance(), &first);
  Scene::Unload("Main");
  EXPECT_FALSE(Director::Exists());
}

TEST(ObjectPool, AnObjectComesBackOnceAndWithoutItsFormerLife) {
  ObjectPool pool("Pool");
  Node& parent = Scene::Load("Scene").AddChild("parent", {10, 0});
  Coin& coin = pool.Spawn<Coin>("coin", parent, {1, 2});
  // Stands for this one spawn and not for the object, so it is empty later although the same coin
  // is in use again.
  const Spawned<Coin> former = coin;
  const RoutineHandle routine = coin.StartRoutine([]() -> Routine { co_await WaitSeconds(9); });
  // Cut off half way by the Despawn. If it ran on, the scale after the last Run would not be 1.
  tween::Scale(coin.node(), 5, 1);
  Loop::Run(0.5);
  pool.Despawn(coin.node());
  // If this put the coin into the pool twice, both spawns below would return it.
  pool.Despawn(coin.node());

  EXPECT_EQ(&pool.Spawn<Coin>("coin", parent, {3, 4}), &coin);
  EXPECT_NE(&pool.Spawn<Coin>("coin", parent, {}), &coin);
  Loop::Run(1);
  EXPECT_FALSE(former);
  EXPECT_FALSE(routine.Running());
  EXPECT_EQ(coin.node().scale, (Vec2{1, 1}));
  // OnEnable sees the position of its own spawn, so that is set before the node becomes active.
  EXPECT_EQ(coin.appearances, (std::vector<Vec2>{{1, 2}, {3, 4}}));
}

}  // namespace
