/*
 * Sends events over a bus in a small scene and reads the order of delivery from one trace string,
 * to which each handler adds its mark. Events sent before the first loop step are held and
 * delivered in that step; later ones arrive during Send itself. Listeners are registered under an
 * owner node and go when it is destroyed.
 */
#include "core/GameEventManager.h"

#include <gtest/gtest.h>

namespace {

class EventBus : public testing::Test {
 protected:
  template <class Event>
  void Listen(Event event, Node& owner) {
    GameEventManager::Listen(event, &owner, [this, &owner] { trace += owner.name; });
  }

  // Members are built in this order: the scene has to stand before the bus and the two owners are
  // added to it.
  Node& scene = Scene::Load("Main");
  GameEventManager& bus = scene.AddChild<GameEventManager>("bus");
  Node& a = scene.AddChild("a");
  Node& b = scene.AddChild("b");
  std::string trace;
};

TEST_F(EventBus, HoldsEarlyEventsBackInOrderIfSomeoneListens) {
  // Nobody listens yet, so this one is dropped instead of held, and the trace begins with "1".
  GameEventManager::Send(WorldEvent::UPDATE_PROPS, "unheard ");
  GameEventManager::Listen(WorldEvent::UPDATE_PROPS, &a, [&](const std::string& id) { trace += id; });
  Listen(WorldEvent::UPDATE_SKIN, b);
  GameEventManager::Send(WorldEvent::UPDATE_PROPS, "1");
  GameEventManager::Send(WorldEvent::UPDATE_SKIN);
  GameEventManager::Send(WorldEvent::UPDATE_PROPS, "2");
  EXPECT_EQ(trace, "");
  Loop::Step();
  GameEventManager::Send(WorldEvent::UPDATE_PROPS, "3");
  EXPECT_EQ(trace, "1b23");
}

TEST_F(EventBus, DropsUnregisteredEventsAndWrongArguments) {
  Loop::Step();
  Listen(DialogueEvent::SKIP, a);
  Listen(WorldEvent::FEVER, b);
  GameEventManager::Send(DialogueEvent::SKIP);
  bus.SendEvent("FEVER");
  bus.SendEvent("FEVER", {std::string("hot")});
  EXPECT_EQ(trace, "");
  // An empty std::any is what a handler without a parameter accepts; no argument at all, or a
  // string, is dropped.
  bus.SendEvent("FEVER", {std::any()});
  EXPECT_EQ(trace, "b");
}

TEST_F(EventBus, AHandlerMayLeaveDuringItsDeliveryAndGoesWithItsOwner) {
  constexpr auto kEvent = WorldEvent::UPDATE_SKIN;
  GameEventManager::Listen(kEvent, &a, [&] {
    trace += "a";
    GameEventManager::Unlisten(kEvent, &a);
  });
  Listen(kEvent, b);
  Listen(kEvent, b);
  // Empties the trace as it returns it, so every call shows one delivery.
  const auto heard = [&] {
    Loop::Step();
    GameEventManager::Send(kEvent);
    return std::exchange(trace, {});
  };
  EXPECT_EQ(heard(), "abb");
  EXPECT_EQ(heard(), "bb");
  // Takes away one of b's two registrations, so "bb" becomes "b".
  GameEventManager::Unlisten(kEvent, &b);
  EXPECT_EQ(heard(), "b");
  b.Destroy();
  EXPECT_EQ(heard(), "");
}

}  // namespace
