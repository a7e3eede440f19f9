/*
 * Buys decorations the way the game does and checks what becomes visible, usable and audible, and
 * when. Members are built before the constructor's body runs, so the props already stand in the
 * scene when the player is loaded and the game is declared initialized. Each test then goes
 * through Buy and watches the prop's node, the bounds and tables that depend on it, and the
 * recorded sounds.
 */
#include <gmock/gmock.h>

#include "core/GameEventManager.h"
#include "support/Managers.h"
#include "world/EntityBound.h"
#include "world/WorldCamera.h"
#include "world/props/PropController.h"
#include "world/props/Table.h"

namespace {

class PropModelTest : public testing::Test {
 protected:
  PropModelTest() {
    LoadNewPlayer();
    world.AddChild<GameEventManager>("events");
    GameMain::OnGameInitialized.Raise();
    Loop::Step();
    // Connected last, so that clips played during the set-up are not recorded.
    Audio::OnPlayed.Connect([this](std::string_view clip) { sounds.emplace_back(clip); });
  }

  PropModel& Buy(const std::string& id, int level) {
    Player().AddDecoration({id, level});
    // Set before the event goes out, so that whoever handles it can already tell a fresh purchase
    // from a refresh.
    PropModel::lastPurchased = id;
    GameEventManager::Send(WorldEvent::UPDATE_PROPS, id);
    return props.Prop(id);
  }

  Node& world = Scene::Load("World");
  // Must stay below world, since its initializer uses it.
  PropController& props = world.AddChild<PropController>("props");
  std::vector<std::string> sounds;
};

TEST_F(PropModelTest, EveryDecorationHasAPropThatIsHiddenUntilItIsBought) {
  for (const std::string_view id : DecorationData::ids) EXPECT_NO_THROW(props.Prop(std::string(id))) << id;
  EXPECT_FALSE(props.Prop("5").node().ActiveSelf());
  EXPECT_FALSE(EntityBound::Scratch().present);
  EXPECT_FALSE(::Table(6).IsUseAble());

  EXPECT_EQ(Buy("5", 2).spriteRenderer->sprite.Name(), "deco05_2");
  Buy("8_6", 1);
  EXPECT_TRUE(props.Prop("5").node().ActiveSelf());
  EXPECT_TRUE(EntityBound::Scratch().present);
  EXPECT_TRUE(::Table(6).IsUseAble());
  EXPECT_THAT(sounds, testing::ElementsAre("ui_positive", "ui_positive"));
}

TEST_F(PropModelTest, APurchaseOnAnotherScreenWaitsForTheCamera) {
  const Node& tree = Buy("23", 1).node();
  // The camera is sent to the other screen at once, but the prop waits: still at scale zero and
  // silent after 0.6 s, at full size with its sound after 1.3 s.
  EXPECT_EQ(WorldCamera::Y, -1);
  Loop::Run(0.6);
  EXPECT_EQ(tree.scale, Vec2());
  EXPECT_THAT(sounds, testing::IsEmpty());
  Loop::Run(0.7);
  EXPECT_EQ(tree.scale, (Vec2{1, 1}));
  EXPECT_THAT(sounds, testing::ElementsAre("ui_positive"));
}

TEST_F(PropModelTest, ARefreshDuringThePurchaseLeavesThePropAtItsFullSize) {
  const Node& desk = Buy("15", 1).node();
  Loop::Run(0.3);
  GameEventManager::Send(WorldEvent::UPDATE_PROPS, "15");
  // The refresh cuts the running effect short: the size is full at once, and the sound does not
  // follow later either.
  EXPECT_EQ(desk.scale, (Vec2{1, 1}));
  Loop::Run(2);
  EXPECT_THAT(sounds, testing::IsEmpty());
}

TEST_F(PropModelTest, TheDisplayCopyShowsItsSampleAndLeavesTheRealWorldAlone) {
  // Copied before the purchase, so the sample lacks decoration 5 while the real player owns it.
  PlayerData sample = Player().playerData;
  Buy("5", 1);
  auto& display = world.AddChild<PropController>("display", &sample);
  display.UpdateProps();
  EXPECT_FALSE(display.Prop("5").node().ActiveSelf());
  EXPECT_TRUE(EntityBound::Scratch().present);
}

}  // namespace
