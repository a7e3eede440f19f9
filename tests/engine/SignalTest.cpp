/*
 * Checks what handlers may do to a signal while it is being raised: connect another, disconnect
 * themselves or one still waiting, and destroy an owner or the signal itself.
 */
#include "engine/base/Signal.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Signal, AHandlerMayConnectAndDisconnectDuringARaise) {
  Signal<int> signal;
  std::string calls;
  Connection first;
  Connection second;
  first = signal.Connect([&] {
    calls += "a";
    first.Disconnect();
    second.Disconnect();
    signal.Connect([&](int value) { calls += std::to_string(value); });
  });
  second = signal.Connect([&] { calls += "b"; });
  signal.Connect([&] { calls += "c"; });

  // The first raise gives "ac", as b is cut off before its turn and the new handler has to wait.
  // The second gives "c2", since a is gone too.
  signal.Raise(1);
  signal.Raise(2);
  EXPECT_EQ(calls, "acc2");
}

TEST(Signal, AHandlerGoesWithItsOwnerAndMayDestroyTheSignal) {
  auto signal = std::make_unique<Signal<>>();
  auto owner = std::make_unique<Tracked>();
  int calls = 0;
  signal->Connect([&] {
    owner.reset();
    signal.reset();
  });
  signal->Connect(owner.get(), [&] { ++calls; });
  signal->Raise();
  EXPECT_EQ(calls, 0);
}
