#include <gtest/gtest.h>

#include "data/ServerStamp.h"

namespace {

TEST(ServerStamp, ReadsBackWhatItWritesAndNothingElse) {
  for (const ServerStamp stamp : {ServerStamp{}, {1'767'268'800'000, 382}, {1.5, 2'354}}) {
    EXPECT_EQ(ServerStamp::Parse(stamp.ToText()), stamp) << stamp.ToText();
  }
  for (const char* text : {"", "none", "12", "12 ", " 12 3", "12 3 4", "12  3", "12 3.5", "12 x", "1e999 3"}) {
    EXPECT_EQ(ServerStamp::Parse(text), std::nullopt) << text;
  }
}

// This device knows the copy stamped at login 1000 with 500 s of play, and sent one stamped 2000 / 600 from its own
// run that began at 2000; an earlier run of its own began at 1500. The server's clock reads 10,000.
TEST(ServerStamp, OnlyAnotherDevicesLaterCopyHasMovedOn) {
  constexpr double kNow = 10'000;
  const ServerHistory history{.known = ServerStamp{1000, 500}, .sent = ServerStamp{2000, 600}, .sentLogins = {1500}};
  const std::optional<double> own = 2000;
  struct Case {
    const char* what;
    ServerStamp server;
    bool movedOn;
  };
  for (const auto& [what, server, movedOn] : {
           Case{"the copy known", {1000, 500}, false},
           Case{"the copy sent", {2000, 600}, false},
           Case{"a later load elsewhere", {3000, 10}, true},
           Case{"more play on the load known", {1000, 501}, true},
           Case{"less play on the load known", {1000, 499}, false},
           Case{"an earlier load", {999, 9000}, false},
           Case{"this run's own", {2000, 9000}, false},
           Case{"an earlier run of this device", {1500, 9000}, false},
           Case{"from the future", {kNow + ServerHistory::kClockLeewayMs + 1, 10}, false},
           Case{"a little ahead of the clock", {kNow + ServerHistory::kClockLeewayMs, 10}, true},
           Case{"negative play", {3000, -1}, false},
       }) {
    EXPECT_EQ(history.HasMovedOn(server, own, kNow), movedOn) << what;
  }
  EXPECT_FALSE(ServerHistory{}.HasMovedOn({3000, 10}, own, kNow)) << "nothing known, as after an earlier version";
}

}  // namespace
