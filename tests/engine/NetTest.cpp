/*
 * Runs the HTTP client and the reachability verifier against a real server on this machine.
 * Requests are only started by Get, Post or a verifier's Update; their callbacks run later, while
 * WaitUntilIdle polls. The tests therefore check what has been reported after that call has
 * returned.
 */
#include <gmock/gmock.h>

#include "backend/Server.h"
#include "backend/Store.h"
#include "engine/net/Http.h"
#include "engine/net/ReachabilityVerifier.h"
#include "support/LoopbackSocket.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using namespace testing;

TEST(Http, CallsBackOnceFromThePollWithAnAnswerOrNothing) {
  // A proxy at which nothing should answer, with the variables that could exempt the local host
  // removed. The 200 and 404 below can only come if the client ignores it.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  const TemporaryFolder folder;
  const backend::Server server({.database = folder / "db"});
  // The x's alone fill kMaxReplyBytes, so the JSON around them takes the reply over the limit.
  backend::Store(folder / "db").TryPublishBalance(1, "{\"a\":\"" + std::string(Http::kMaxReplyBytes, 'x') + "\"}");
  LoopbackSocket silent;

  std::multimap<std::string, int> statuses;
  // A missing reply is noted as status 0. The multimap keeps repeated names, so a second callback
  // for one request would show up as an extra entry.
  const auto note = [&](const char* name) {
    return [&, name](std::optional<Http::Response> reply) { statuses.emplace(name, reply ? reply->status : 0); };
  };
  // The second request starts inside the callback of the first, so WaitUntilIdle has to wait for
  // that one as well.
  Http::Post(server.BaseUrl() + "resume", "application/json", "{}",
             [&](auto) { Http::Post(server.BaseUrl() + "resume", "application/json", "{}", note("chained")); });
  Http::Post(server.BaseUrl() + "nowhere", "application/json", "{}", note("error"));
  Http::Post(server.BaseUrl() + "spec/getSpec", "application/json", "{}", note("huge"));
  Http::Get(fmt::format("http://127.0.0.1:{}/", silent.Listen()), note("silent"), std::chrono::milliseconds(50));
  Http::Get("file://" + (folder / "db").string(), note("file"));
  Http::Get("", note("no address"));
  // Not even the empty address may call back from within Get.
  EXPECT_THAT(statuses, IsEmpty());

  Http::WaitUntilIdle();
  EXPECT_THAT(statuses, UnorderedElementsAre(Pair("chained", 200), Pair("error", 404), Pair("huge", 0),
                                             Pair("silent", 0), Pair("file", 0), Pair("no address", 0)));
}

TEST(ReachabilityVerifier, ForgivesLostProbesButNotAServerThatStaysAway) {
  using enum ReachabilityVerifier::Status;
  const TemporaryFolder folder;
  // Held in an optional so that it can be shut down and started again. The port is noted while it
  // runs, as the verifier keeps the same address throughout.
  std::optional<backend::Server> server(std::in_place, backend::Server::Options{.database = folder / "db"});
  const backend::Server::Options again{.database = folder / "db", .port = server->port()};
  ReachabilityVerifier verifier(server->BaseUrl());
  std::vector<ReachabilityVerifier::Status> changes;
  verifier.OnStatusChanged.Connect([&](ReachabilityVerifier::Status status) { changes.push_back(status); });
  // Each round lets one probe fall due and takes its outcome before the next.
  const auto probe = [&](int times) {
    while (times-- > 0) {
      verifier.Update(ReachabilityVerifier::kProbeSeconds);
      Http::WaitUntilIdle();
    }
  };

  probe(1);
  // Each outage is one lost probe short of an error. The answer in between has to reset the count,
  // or the losses of both would add up.
  for (int outage = 0; outage < 2; ++outage) {
    server.reset();
    probe(ReachabilityVerifier::kLostProbesForError - 1);
    server.emplace(again);
    probe(1);
  }
  EXPECT_THAT(changes, ElementsAre(PendingVerification, NetVerified));

  server.reset();
  // Losses beyond the limit must not report the error again.
  probe(ReachabilityVerifier::kLostProbesForError + 2);
  server.emplace(again);
  probe(1);
  EXPECT_THAT(changes, ElementsAre(PendingVerification, NetVerified, Error, NetVerified));

  ReachabilityVerifier(server->BaseUrl()).Update(0);
  Http::WaitUntilIdle();  // The answer finds its verifier gone.
}
