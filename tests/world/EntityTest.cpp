/*
 * Steps the game loop by hand and checks how guests and dogs walk, keep to their bounds and change
 * their sprites. The fixture loads a new player and puts the event manager into the World scene,
 * so each test adds only its own character and then moves time on by single steps or by seconds.
 */
#include <gmock/gmock.h>

#include "core/GameEventManager.h"
#include "support/Managers.h"
#include "world/characters/DogEntity.h"
#include "world/characters/ExtraEntity.h"

namespace {

class EntityTest : public testing::Test {
 protected:
  EntityTest() {
    LoadNewPlayer();
    world.AddChild<GameEventManager>("events");
  }

  Node& world = Scene::Load("World");
};

TEST_F(EntityTest, AStrollKeepsItsSpeedAndItsBoundAndEndsWhenItIsNoLongerValid) {
  auto& guest = world.AddChild<ExtraEntity>("guest");
  // With no strollFunc set, the routine is over as soon as it is started.
  EXPECT_FALSE(guest.StartRoutine(guest.Stroll(2)).Running());

  bool strolling = true;
  guest.strollFunc = [&] { return strolling; };
  const RoutineHandle stroll = guest.StartRoutine(guest.Stroll(2));
  EXPECT_EQ(guest.CurrentEntityBound, &EntityBound::Main());
  float longestStep = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    const Vec2 before = guest.Position();
    Loop::Step();
    longestStep = std::max(longestStep, Distance(before, guest.Position()));
    ASSERT_TRUE(EntityBound::Main().IsInBound(guest.Position()));
  }
  // The longest step is compared because single steps may be shorter; speed 2 allows 2 *
  // kFixedStep and no more.
  EXPECT_NEAR(longestStep, 2 * Time::kFixedStep, 0.001f);

  strolling = false;
  Loop::Run(1.2);
  EXPECT_FALSE(stroll.Running());
}

TEST_F(EntityTest, AWalkBetweenAreasEndsAtTheLastJunctionUnlessItIsStopped) {
  auto& guest = world.AddChild<ExtraEntity>("guest");
  guest.SetPosition(EntityBound::Lab().Center());
  guest.ResetBound();
  int arrivals = 0;
  const auto walk = [&] { return guest.MoveBound(EntityBound::Lab(), EntityBound::Park(), 10, [&] { ++arrivals; }); };

  // The id is what tween::Kill finds the walk by. Killed after half a second, the walk neither
  // changes the bound nor calls back, which is why arrivals ends at 1 although two walks were
  // started.
  walk().SetId("walk");
  Loop::Run(0.5);
  tween::Kill("walk");
  Loop::Run(5);
  EXPECT_EQ(guest.CurrentEntityBound, &EntityBound::Lab());

  walk();
  Loop::Run(5);
  EXPECT_TRUE(EntityBound::Find("water_pool_corner").IsInBound(guest.Position()));
  EXPECT_EQ(guest.CurrentEntityBound, &EntityBound::Park());
  EXPECT_EQ(arrivals, 1);
}

TEST_F(EntityTest, ASpriteIsHeldFor24StepsUnlessTheStateIsSet) {
  auto& dog = world.AddChild<DogEntity>("dog");
  dog.dogId = 2;
  dog.InitializeEntity();
  const auto after = [&](int steps) {
    while (steps-- > 0) Loop::Step();
    return dog.spriteModel->sprite.Name();
  };
  // The first sprite lasts through steps 1 to 24, and step 25 brings the next one. Setting a state
  // starts the count afresh: Move shows 02 again after one step, and in Wait the same sprite
  // outlasts 30 steps.
  EXPECT_EQ(after(1), "dog02_02");
  EXPECT_EQ(after(23), "dog02_02");
  EXPECT_EQ(after(1), "dog02_03");
  dog.SetState(DogEntity::DogState::Move);
  EXPECT_EQ(after(1), "dog02_02");
  dog.SetState(DogEntity::DogState::Wait);
  EXPECT_EQ(after(30), "dog02_02");
}

TEST_F(EntityTest, AGuestChangesItsSkinInMidStride) {
  auto& guest = world.AddChild<ExtraEntity>("guest");
  guest.extraId = 1;
  guest.InitializeEntity();
  guest.SetState(ExtraEntity::ExtraState::Move);
  Loop::Step();
  EXPECT_EQ(guest.spriteModel->sprite.Name(), "specialguest01_01");

  Player().SetSkin(eSkinType::Extra, 1);
  GameEventManager::Send(WorldEvent::UPDATE_SKIN);
  // The new skin comes with sprite 02, not 01: the event changes the look without starting the
  // stride again.
  Loop::Step();
  EXPECT_EQ(guest.spriteModel->sprite.Name(), "skin03_01_specialguest01_02");
}

}  // namespace
