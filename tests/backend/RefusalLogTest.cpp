/*
 * Notes refusals at made-up times and checks the lines that the log hands to its callback. The
 * first refusal for a reason is told at once; later ones are gathered until a minute has passed or
 * the log is destroyed.
 */
#include "backend/RefusalLog.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace backend;
using namespace std::chrono_literals;
using Reason = RefusalLog::Reason;
using testing::ElementsAre;

TEST(RefusalLog, TellsEachReasonAtMostOnceAMinuteWithTheAddressesBehindMost) {
  std::vector<std::string> lines;
  const RefusalLog::Clock::time_point start{};
  {
    RefusalLog log([&](std::string_view line) { lines.emplace_back(line); });
    log.Note(Reason::LimitReached, "192.0.2.1", start);
    log.Note(Reason::TokenRefused, "192.0.2.9", start);
    for (int i = 0; i < 5; ++i) log.Note(Reason::LimitReached, "192.0.2.2", start + 1s);
    for (int i = 0; i < 2; ++i) log.Note(Reason::LimitReached, "192.0.2.3", start + 2s);
    for (const char* address : {"192.0.2.4", "192.0.2.5", "192.0.2.1"})
      log.Note(Reason::LimitReached, address, start + 3s);
    log.Tell(start + 59s);
    EXPECT_EQ(lines.size(), 2u);
    log.Tell(start + 60s);
    log.Note(Reason::DamageMet, "192.0.2.6", start + 61s);
    // Held back, since a line for this reason came a second ago, and told when the scope ends.
    log.Note(Reason::DamageMet, "192.0.2.6", start + 62s);
  }
  EXPECT_THAT(lines, ElementsAre("The game server refused 1 request (limits reached): 1 from 192.0.2.1",
                                 "The game server refused 1 request (tokens refused): 1 from 192.0.2.9",
                                 "The game server refused 10 requests (limits reached): 5 from 192.0.2.2, 2 from "
                                 "192.0.2.3, 1 from 192.0.2.1 and the rest from 2 more",
                                 "The game server refused 1 request (damage met): 1 from 192.0.2.6",
                                 "The game server refused 1 request (damage met): 1 from 192.0.2.6"));
}

}  // namespace
