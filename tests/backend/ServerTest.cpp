/*
 * Runs the game server inside the test process, on a fresh database for each test, and checks what
 * clients on loopback addresses get back. Ordinary requests go through Race and its wrappers Ask
 * and LogIn. AskFrom and the tests of connections use raw sockets, for they need a certain source
 * address, or requests that are slow, unfinished or malformed. Time is set by hand: now drives
 * expiry and allowances, connectionNow the time-outs of connections. The last tests give the
 * operator's commands through ServerProcess and read the results from the running server.
 */
#include "backend/Server.h"

#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "backend/Gate.h"
#include "backend/IncomingRequest.h"
#include "backend/Operator.h"
#include "data/SmallSpec.h"
#include "data/spec/SpecCheck.h"
#include "engine/base/Format.h"
#include "engine/net/Http.h"
#include "engine/storage/Database.h"
#include "support/LoopbackSocket.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/Unprivileged.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace backend;
using namespace testing;
namespace Http = engine::Http;

// In milliseconds, the unit of now: 24 × 3600 × 1000.
constexpr int64_t kDay = 86'400'000;

// Holds a running server and the ways to talk to it. A test that needs other options, or the
// database file to itself, resets the server and may build it anew.
class GameServer : public Test {
 protected:
  // Sends all of the bodies at once. Each reply is its JSON, with the HTTP status under "http".
  std::vector<Json> Race(const std::string& path, const std::vector<std::string>& bodies) {
    std::vector<Json> replies;
    // Replies are added as they arrive, so their order need not be that of the bodies. Callers
    // that send several count the replies and do not match them up.
    for (const std::string& body : bodies) {
      Http::Post(url + path, "application/json", body, [&](std::optional<Http::Response> response) {
        // An empty body leaves a null, which the next line turns into an object. A body that is
        // not empty must be a JSON object, or parsing or indexing throws. A request without a
        // response shows as status 0.
        Json& reply = replies.emplace_back(response && !response->body.empty() ? Json::parse(response->body) : Json());
        reply["http"] = response ? response->status : 0;
      });
    }
    // The callbacks hold a reference to the local vector, so they must all have run before this
    // returns.
    Http::WaitUntilIdle();
    return replies;
  }

  static std::string Body(const Json& player, Json fields) {
    // The player's token and uid replace members of the same name in the fields. A player without
    // a token adds nothing, which is how requests are sent unsigned.
    if (player.contains("token")) fields.update({{"token", player["token"]}, {"uid", player["uid"]}});
    return fields.dump();
  }

  Json Ask(const std::string& path, const Json& player = {}, const Json& fields = Json::object()) {
    // One body gives one reply, so the first is the one.
    return Race(path, {Body(player, fields)})[0];
  }

  Json LogIn(const std::string& device, const std::string& account = "") {
    return Ask("login", {}, {{"device_id", device}, {"auth_id", account}});
  }

  // A request from another loopback address, perhaps with more header lines, as Race gives its reply.
  Json AskFrom(const char* from, const std::string& path, const Json& fields, const std::string& headers = "") const {
    const std::string body = fields.dump();
    LoopbackSocket socket;
    // Status 0 stands for no connection, as it does in Race.
    if (!socket.Connect(server->port(), from)) return {{"http", 0}};
    socket.Send(
        fmt::format("POST /Wrenfield/{} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", path, headers, body.size(), body));
    const std::string answer = socket.Answer();
    const size_t start = answer.find("\r\n\r\n");
    // Parsing without exceptions gives a discarded value for text that is not JSON. That is no
    // object, so the next line replaces it by an empty one to which the status can be added.
    Json reply = Json::parse(start == std::string::npos ? "" : answer.substr(start + 4), nullptr, false);
    if (!reply.is_object()) reply = Json::object();
    // In "HTTP/1.1 200 OK" the status takes the three characters from index 9. A shorter answer,
    // such as that of a connection closed in silence, counts as 0.
    reply["http"] = answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
    return reply;
  }

  Json SignUpFrom(const char* from, const std::string& device, const std::string& headers = "") const {
    return AskFrom(from, "login", {{"device_id", device}, {"auth_id", ""}}, headers);
  }

  Server::Options Options() {
    // Both clocks read members of the fixture while the server runs, so the server must not
    // outlive it.
    return {.database = database, .clock = clock, .connectionClock = [this] { return connectionNow.load(); }};
  }

  // Lets time pass for the connections, and the gate look at them.
  void Pass(std::chrono::milliseconds time) {
    // Loading and storing are two steps, which is enough because only the test's own thread moves
    // this clock. The short real sleep gives the server a chance to wake and notice the new time.
    connectionNow = connectionNow.load() + time;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  // The order of these members matters. They are built from top to bottom, so the path and the
  // clocks exist before the server that uses them, and destroyed from bottom to top, so the server
  // stops before its clocks and its folder go.
  TemporaryFolder folder;
  const std::string database = folder / "server.db";
  // Atomic, since the server reads it while the test changes it.
  std::atomic<int64_t> now = 1'782'907'200'000;
  const backend::Clock clock = [this] { return now.load(); };
  std::atomic<IncomingRequest::Clock::time_point> connectionNow{};
  std::optional<Server> server{std::in_place, Options()};
  // Taken from the server that was built first. A test that replaces the server must set it again
  // before it uses Race, Ask or LogIn.
  std::string url = server->BaseUrl();
};

// The first sign-in to an account takes over the guest of that device, with uid and save. On a
// device whose account is already known the guest stays apart: the tablet reaches ann's player by
// her account and its own guest without one. Bob, signing in on the phone later, gets a new
// player, for the phone's guest has become ann's.
TEST_F(GameServer, KnowsGuestsByDeviceAndLetsANewAccountTakeOverTheGuest) {
  const Json guest = LogIn("phone");
  EXPECT_EQ(guest["timeStamp"], now.load());
  EXPECT_FALSE(Ask("data/getUserData", guest).contains("data"));
  // The number is 2^53 + 1, which a double would round to 9007199254740992. The member z stands
  // before a to show a change of order, and the text holds quotes, brackets and a backslash that a
  // careless scan for the end of the data would trip over.
  const Json save = {{"z", 9'007'199'254'740'993}, {"a", "고양이 \"{[\\"}};
  EXPECT_EQ(Ask("data/setUserData", guest, {{"data", save}})["http"], 200);
  EXPECT_EQ(LogIn("phone")["uid"], guest["uid"]);
  const Json tabletGuest = LogIn("tablet");
  EXPECT_NE(tabletGuest["uid"], guest["uid"]);

  EXPECT_EQ(Ask("data/getUserData", LogIn("phone", "ann"))["data"], save);
  EXPECT_EQ(LogIn("tablet", "ann")["uid"], guest["uid"]);
  EXPECT_EQ(LogIn("tablet")["uid"], tabletGuest["uid"]);
  EXPECT_NE(LogIn("phone", "bob")["uid"], guest["uid"]);

  // The answer must follow the clock, not repeat a time kept from the start.
  now += kDay;
  EXPECT_EQ(Ask("resume")["timeStamp"], now.load());
}

TEST_F(GameServer, RefusesEveryRequestWithoutThePlayersOwnToken) {
  // The second sign-in on the same device gives a new token and ends the first, which makes this
  // one stale.
  const Json stale = LogIn("ann's phone");
  const Json ann = LogIn("ann's phone");
  const Json bob = LogIn("bob's phone");
  const int pid = Operator::SendPost(database, {.uid = ann["uid"], .amount = 5}, clock);
  Operator::AddCoupon(database, "MEOW", 30);
  // One set of fields serves all the paths, so that a refusal is due to the token and not to a
  // member that a path wants.
  const Json fields = {
      {"data", {{"heart", 1}}}, {"nickname", "Thief"}, {"target_uid", 1}, {"pid", pid}, {"coupon_code", "MEOW"}};

  for (const char* path : {"data/getUserData", "data/setUserData", "data/checkName", "data/setName", "data/getName",
                           "post/get", "post/claim", "cs/preOrder"}) {
    EXPECT_EQ(Ask(path, {}, fields)["http"], 401) << path;
    for (const Json& token : {bob["token"], stale["token"], Json(""), Json("' OR 1=1 --")}) {
      EXPECT_EQ(Ask(path, {{"uid", ann["uid"]}, {"token", token}}, fields)["http"], 401) << path;
    }
  }
  // Bob's own token is good, but the post is ann's. To him it does not exist, hence 404 and not
  // 401.
  EXPECT_EQ(Ask("post/claim", bob, fields)["http"], 404);
  // None of the refused requests may have left a trace: no save, no nickname, the post still
  // waiting and the coupon still unused.
  EXPECT_FALSE(Ask("data/getUserData", ann).contains("data"));
  EXPECT_EQ(Ask("data/getName", ann, fields)["nickname"], "");
  EXPECT_EQ(Ask("post/get", ann)["data"].size(), 1u);
  EXPECT_EQ(Ask("cs/preOrder", ann, fields)["data"].size(), 1u);

  // Closing the server lets the database finish its file before it is read as plain bytes. Finding
  // MEOW proves that the search sees stored text, so the absence of the token and the device's
  // name means something.
  server.reset();
  std::ifstream file(database);
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}),
              AllOf(HasSubstr("MEOW"), Not(HasSubstr(ann["token"])), Not(HasSubstr("ann's phone"))));
}

TEST_F(GameServer, PaysAPostACouponAndANicknameOnceWhenRequestsRace) {
  constexpr int kRacers = 12;
  const Json ann = LogIn("phone");
  const int pid = Operator::SendPost(database, {.uid = ann["uid"], .amount = 5}, clock);
  Operator::AddCoupon(database, "MEOW", 30);
  const auto winners = [](const std::vector<Json>& replies, auto won) { return std::ranges::count_if(replies, won); };

  // Twelve equal claims are sent together. The winner's reply carries the pid; the others have
  // none, and value gives 0 for them.
  EXPECT_EQ(winners(Race("post/claim", std::vector(kRacers, Body(ann, {{"pid", pid}}))),
                    [&](const Json& reply) { return reply.value("pid", 0) == pid; }),
            1);
  // Fewer, since a player may try only so many codes at once.
  EXPECT_EQ(winners(Race("cs/preOrder", std::vector(kRacers / 2, Body(ann, {{"coupon_code", " meow"}}))),
                    [](const Json& reply) { return !reply["data"].empty(); }),
            1);
  // The code was redeemed as " meow", so it is matched without regard to case or outer spaces. A
  // coupon is used up per player: ann gets nothing more, while the tablet's player is still paid.
  EXPECT_EQ(Ask("cs/preOrder", ann, {{"coupon_code", "MEOW"}})["data"].size(), 0u);
  EXPECT_EQ(Ask("cs/preOrder", LogIn("tablet"), {{"coupon_code", "MEOW"}})["data"][0]["reward_amount"], "30");

  std::vector<std::string> wishes;
  // Twelve different players want one name. They are signed in beforehand, so that only the
  // setting of the name races.
  for (int i = 0; i < kRacers; ++i) wishes.push_back(Body(LogIn(std::to_string(i)), {{"nickname", "Tibbs"}}));
  EXPECT_EQ(winners(Race("data/setName", wishes), [](const Json& reply) { return reply["result"] == 1; }), 1);
}

// Checking and setting must give the same result for each name: 1 means that it can be had, 2 that
// another player has it, and 0 that it is not allowed.
TEST_F(GameServer, JudgesNicknamesAlikeWhenCheckingAndSetting) {
  const Json ann = LogIn("phone");
  const Json bob = LogIn("tablet");
  Ask("data/setName", ann, {{"nickname", "Tibbs"}});
  // A player's own name does not count as taken.
  EXPECT_EQ(Ask("data/checkName", ann, {{"nickname", "Tibbs"}})["result"], 1);
  // The limit is 16 characters, not bytes: "sixteen letters!" just fits, "seventeen letters" has
  // 17, and the Korean name passes with 10 characters in 26 bytes. " tibbs " is judged as Tibbs,
  // since outer spaces and case do not tell names apart.
  const std::pair<const char*, int> kCases[] = {
      {" tibbs ", 2},
      {"'; DROP --", 1},
      {"Ann Bell", 1},
      {"sixteen letters!", 1},
      {"고양이네 따뜻한 집", 1},
      {"seventeen letters", 0},
      {"  ", 0},
      {"a\nb", 0},
      {"<b>", 0},
      {"Tom\u0085", 0},           // a control character of Latin-1
      {"Tom\u2028Cat", 0},        // a line separator
      {"\u202Emot", 0},           // turns the text around
      {"Tom\u2066Cat\u2069", 0},  // an isolate
      {"Tom\u200B", 0},           // a space of no width
      {"Tib\u00ADbs", 0},         // a soft hyphen
      {"\u3164\u3164", 0},        // Hangul fillers, which show nothing
      {"\u3000\u00A0", 0},        // wide and fixed spaces alone
  };
  for (const auto& [name, result] : kCases) {
    EXPECT_EQ(Ask("data/checkName", bob, {{"nickname", name}})["result"], result) << name;
    EXPECT_EQ(Ask("data/setName", bob, {{"nickname", name}})["result"], result) << name;
  }
  // The last accepted name in the table. The refused ones after it must not have changed or
  // emptied it.
  EXPECT_EQ(Ask("data/getName", ann, {{"target_uid", bob["uid"]}})["nickname"], "고양이네 따뜻한 집");
}

TEST_F(GameServer, LetsPostsExpireAndConfirmsThoseOfASaveOnce) {
  const Json ann = LogIn("phone");
  const int pid = Operator::SendPost(database, {.uid = ann["uid"], .amount = 5}, clock);
  EXPECT_EQ(Ask("post/get", ann)["data"][0]["expire_date"], now + 30 * kDay);
  // A post is gone at the very millisecond of its expire_date, not only after it.
  now += 30 * kDay;
  EXPECT_EQ(Ask("post/get", ann)["data"], Json::array());
  EXPECT_EQ(Ask("post/claim", ann, {{"pid", pid}})["http"], 404);

  // Only a pid directly inside an element of localPostDatas counts as a post of the save, so 70
  // and 72 do. 71 is an amount, 73 sits one object deeper, 74 in a nested list and 75 outside the
  // list. The text "odd" must be passed over without harm.
  Ask("data/setUserData", ann, Json::parse(R"({"data": {"localPostDatas": ["odd", {"pid": 70, "amount": 71},
                                            {"pid": 72, "gift": {"pid": 73}}, [{"pid": 74}]], "pid": 75}})"));
  for (const int deeper : {71, 73, 74, 75}) EXPECT_EQ(Ask("post/claim", ann, {{"pid", deeper}})["http"], 404) << deeper;
  EXPECT_EQ(Ask("post/claim", ann, {{"pid", 70}})["pid"], 70);
  // The first claim used the pid up, though it is still in the stored save.
  EXPECT_EQ(Ask("post/claim", ann, {{"pid", 70}})["http"], 404);
  EXPECT_EQ(Ask("post/claim", ann, {{"pid", 72}})["pid"], 72);

  // Here localPostDatas is an object where a list belongs, so its pid is not picked up.
  Ask("data/setUserData", ann, Json::parse(R"({"data": {"localPostDatas": {"post": {"pid": 76}}}})"));
  EXPECT_EQ(Ask("post/claim", ann, {{"pid", 76}})["http"], 404);
}

TEST_F(GameServer, RefusesHostileRequestsAndKeepsServing) {
  const Json ann = LogIn("phone");
  // An object of 20,000 members, and below a list of 601 numbers: both are small in bytes and
  // valid JSON, but cost much more once they are parsed.
  std::string wide = "{";
  for (int i = 0; i < 20'000; ++i) wide += fmt::format("\"{}\":0,", i);
  std::string longArray = "{\"a\":[0";
  for (int i = 0; i < 600; ++i) longArray += ",0";
  // Status 400 is for bodies that are malformed or hold a wrong type, 413 for bodies that are too
  // long for their path. The uid 2^32 + 1 would become 1, the first player's, if it were cut to 32
  // bits. The nested brackets would exhaust the stack of a parser that recurses without a limit.
  const std::tuple<const char*, std::string, int> kCases[] = {
      {"login", "", 400},
      {"login", "{\"device_id\":", 400},
      {"login", "[]", 400},
      {"login", R"({"device_id": 7, "auth_id": ""})", 400},
      {"login", R"({"device_id": "", "auth_id": ""})", 400},
      {"login", "{\"device_id\": \"\xff\", \"auth_id\": \"\"}", 400},
      {"data/setUserData", "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", 400},
      {"data/setUserData", wide + "\"end\":0}", 400},
      {"resume", longArray + "]}", 400},
      {"resume", "{\"a\":\"" + std::string(5'000, 'x') + "\"}", 413},
      {"post/get", Body({{"token", ann["token"]}, {"uid", (1LL << 32) + 1}}, {}), 400},
      {"post/claim", Body(ann, {{"pid", "1"}}), 400},
      {"data/setUserData", Body(ann, {{"data", "text"}}), 400},
      {"data/setUserData", Body(ann, {{"data", {{"a", std::string(1 << 20, 'x')}}}}), 413},
      {"nowhere", "{}", 404},
  };
  for (const auto& [path, body, status] : kCases) {
    EXPECT_EQ(Race(path, {body})[0]["http"], status) << path << ' ' << body.substr(0, 60);
  }

  // A refused body that looks like a request of its own must not be answered.
  const std::string smuggled = "POST /Wrenfield/resume HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
  // The first two name an encoding that the server does not take, and the last gives no length at
  // all. In each case the server cannot go on reading after the head as if a new request began
  // there.
  for (const char* headers :
       {"Transfer-Encoding: chunked\r\nContent-Length: 2", "Content-Encoding: gzip\r\nContent-Length: 2", "Host: x"}) {
    const std::string request = fmt::format("POST /Wrenfield/resume HTTP/1.1\r\n{}\r\n\r\n{}", headers, smuggled);
    // An answer to resume holds timeStamp, so its absence shows that the second request was not
    // carried out. Any status from 410 to 419 will do.
    EXPECT_THAT(LoopbackSocket().Exchange(server->port(), request),
                AllOf(StartsWith("HTTP/1.1 41"), Not(HasSubstr("timeStamp"))));
  }
  // Ann's save requests in the table were all refused, so she must still have no data.
  const Json after = Ask("data/getUserData", ann);
  EXPECT_EQ(after["http"], 200);
  EXPECT_FALSE(after.contains("data"));
}

TEST_F(GameServer, CutsOffRequestsThatTrickleInAndServesOthersMeanwhile) {
  using namespace std::chrono_literals;
  // More clients than the server has workers, each sending a byte of an endless head every second: each read comes
  // well within any time-out of a single read.
  constexpr int kTricklers = 24;
  // It has no blank line, so the head never ends.
  const std::string head = "POST /Wrenfield/login HTTP/1.1\r\nX-Padding: " + std::string(60, 'x');
  std::vector<std::unique_ptr<LoopbackSocket>> tricklers;
  // All of these come from one address, so their number must stay below what the gate holds for an
  // address, or some would be turned away at once.
  for (int i = 0; i < kTricklers; ++i) ASSERT_TRUE(tricklers.emplace_back(new LoopbackSocket)->Connect(server->port()));
  // Connections are taken in the order they come, so they have all been taken once this is answered.
  EXPECT_EQ(Ask("resume")["http"], 200);
  // Five rounds of 999 ms make 4.995 s, which is still within the time for a head. The second that
  // passes after the sign-in takes the total beyond it, although each client has sent something
  // all along.
  for (const char byte : head.substr(0, 5)) {
    for (const auto& trickler : tricklers) trickler->Send({&byte, 1});
    Pass(999ms);
  }
  EXPECT_EQ(LogIn("phone")["http"], 200);
  for (const auto& trickler : tricklers) EXPECT_FALSE(trickler->HungUp());
  Pass(1s);
  for (const auto& trickler : tricklers) EXPECT_TRUE(trickler->HangsUpWithin(1s));
}

TEST_F(GameServer, HoldsOnlyAFewConnectionsOfOneHostAndLetsTheSilentGo) {
  using namespace std::chrono_literals;
  // This must be well above Gate::kMostConnectionsPerAddress, or none would be turned away.
  constexpr int kSilent = 300;
  std::vector<std::unique_ptr<LoopbackSocket>> silent;
  for (int i = 0; i < kSilent; ++i) {
    ASSERT_TRUE(silent.emplace_back(new LoopbackSocket)->Connect(server->port(), "127.0.0.2"));
  }
  // The sign-in comes from another address than the silent ones, so their number does not count
  // against it.
  EXPECT_EQ(LogIn("phone")["http"], 200);
  // The sign-in came after them all, so each has been taken or turned away by now.
  EXPECT_EQ(std::ranges::count_if(silent, [](const auto& socket) { return !socket->HangsUpWithin(1ms); }),
            Gate::kMostConnectionsPerAddress);
  // Exactly the allowance, counted from when the connections were taken, is enough to end them.
  Pass(IncomingRequest::kHeadAllowance);
  for (const auto& socket : silent) EXPECT_TRUE(socket->HangsUpWithin(1s));
}

// On the machine's own clock, with bounds that a busy machine keeps.
TEST_F(GameServer, LetsASilentConnectionGoOnTheMachinesClock) {
  using namespace std::chrono_literals;
  server.reset();
  // No clocks are given, so the server uses its defaults, and the time measured below is real.
  server.emplace(Server::Options{.database = database});
  LoopbackSocket silent;
  ASSERT_TRUE(silent.Connect(server->port()));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(silent.HangsUpWithin(IncomingRequest::kHeadAllowance + 5s));
  // The server may have begun to count a little before start was read, hence the 100 ms of slack.
  EXPECT_GE(std::chrono::steady_clock::now() - start, IncomingRequest::kHeadAllowance - 100ms);
}

TEST_F(GameServer, CutsOffEndlessHeads) {
  using namespace std::chrono_literals;
  const std::string start = "POST /Wrenfield/login HTTP/1.1\r\n";
  const std::string line = "X-Padding: " + std::string(100, 'x') + "\r\n";
  // Whole lines are added until the head is just over the limit. There is still no blank line, so
  // the refusal must come from the size and not from the end of the head.
  std::string tooLong = start;
  while (tooLong.size() <= IncomingRequest::kMostHeadBytes) tooLong += line;
  LoopbackSocket once;
  ASSERT_TRUE(once.Connect(server->port()));
  once.Send(tooLong);
  EXPECT_THAT(once.Answer(), StartsWith("HTTP/1.1 431"));

  // These send head lines as fast as the server takes them, so there is always more to read.
  std::atomic<int> cutOff = 0;
  {
    // The threads join when the block ends, so cutOff has its final value when it is checked.
    std::vector<std::jthread> pumps;
    for (const char* host : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
      pumps.emplace_back([&, host] {
        LoopbackSocket pump;
        if (!pump.Connect(server->port(), host) || !pump.Send(start)) return;
        // A bound for the case that the server never hangs up: the pump then ends without being
        // counted, and the test fails instead of running forever.
        for (size_t sent = 0; sent < 100 * IncomingRequest::kMostHeadBytes; sent += line.size()) {
          // A failed send means that the server has closed the connection. The comma expression
          // has type void, which lets the lambda count and return in one statement.
          if (!pump.Send(line)) return ++cutOff, void();
        }
      });
    }
  }
  EXPECT_EQ(cutOff, 3);
  EXPECT_EQ(LogIn("phone")["http"], 200);
}

TEST_F(GameServer, TakesASlowButSteadyBodyAndCutsOffACrawl) {
  using namespace std::chrono_literals;
  const Json ann = LogIn("phone");
  const std::string body = Body(ann, {{"data", {{"bulk", std::string(12'000, 'x')}}}});
  const std::string head = fmt::format(
      "POST /Wrenfield/data/setUserData HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n",
      body.size());
  struct Client {
    const char* host;
    size_t bytesPerSecond;
    bool answered;
    LoopbackSocket socket;
    size_t sent = 0;
    std::string answer;
  };
  // At 2,000 bytes a second the body of a little over 12,000 takes about 6 s, more than the first
  // allowance, so it gets through only because the bytes that come earn time. At 50 bytes a second
  // it would take four minutes.
  std::array<Client, 2> clients = {Client{"127.0.0.2", 2'000, true}, Client{"127.0.0.3", 50, false}};
  for (Client& client : clients)
    ASSERT_TRUE(client.socket.Connect(server->port(), client.host) && client.socket.Send(head));
  // Connections are taken in order, so both clients have been taken before the clock moves.
  EXPECT_EQ(Ask("resume")["http"], 200);
  // Each round stands for 100 ms and sends a tenth of a second's worth, 200 or 5 bytes. The bound
  // of 15 s keeps the loop from running on if the quick client is refused.
  for (auto time = 0ms; time < 15s && clients[0].sent < body.size(); time += 100ms) {
    for (Client& client : clients) {
      // This looks for an early answer without waiting. Once one has come the client stops
      // sending, so sent tells how far it got.
      client.answer += client.socket.Receive(0ms);
      const size_t piece = std::min(client.bytesPerSecond / 10, body.size() - client.sent);
      if (client.answer.empty() && client.socket.Send(std::string_view(body).substr(client.sent, piece))) {
        client.sent += piece;
      }
    }
    Pass(100ms);
  }
  EXPECT_THAT(clients[0].socket.Answer(), StartsWith("HTTP/1.1 200"));
  // 5 s and a second for each 500 bytes that had come.
  EXPECT_THAT(clients[1].answer, StartsWith("HTTP/1.1 408"));
  // The crawl is cut off when t = 5 + 50t / 500, at about 5.6 s, with some 280 bytes sent. A tenth
  // of the body is over 1,200.
  EXPECT_LT(clients[1].sent, body.size() / 10);
  EXPECT_EQ(Ask("data/getUserData", ann)["data"]["bulk"].get<std::string>().size(), 12'000);
}

TEST_F(GameServer, AnswersEachHeadAsItComesAndTellsAClientThatAsksFirstToSendItsBodyOnce) {
  using namespace std::chrono_literals;
  const std::string body = R"({"device_id": "phone", "auth_id": ""})";
  LoopbackSocket client;
  ASSERT_TRUE(client.Connect(server->port()));
  client.Send(
      fmt::format("POST /Wrenfield/login HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n", body.size()));
  // The interim answer must come before any of the body is sent. If it were repeated later, the
  // answer below would begin with 100 and not with 200.
  EXPECT_EQ(client.Receive(2s), "HTTP/1.1 100 Continue\r\n\r\n");
  client.Send(body);
  EXPECT_THAT(client.Answer(), StartsWith("HTTP/1.1 200 OK"));

  // Nothing more of these is waited for.
  const std::pair<std::string, std::string> kHeads[] = {
      {fmt::format("POST /Wrenfield/login HTTP/1.1\nContent-Length: {}\n\n{}", body.size(), body), "200"},
      {"POST /Wrenfield/login HTTP/1.1\r\nContent-Length: +31\r\n\r\n", "400"},
      {"POST /Wrenfield/login HTTP/1.1\r\nContent-Length: 5000\r\n\r\n", "413"},
      {"POST /Wrenfield/data/setUserData HTTP/1.1\r\nContent-Length: 300000\r\n\r\n", "413"},
  };
  // The first is whole, with bare line feeds. The others send no body at all, so the server must
  // refuse them by their heads: a signed length, and lengths beyond the limit of the path. A save
  // of 262,144 bytes is still taken, as the next test shows, and one of 300,000 is not.
  for (const auto& [head, status] : kHeads) {
    LoopbackSocket asking;
    ASSERT_TRUE(asking.Connect(server->port()));
    asking.Send(head);
    EXPECT_THAT(asking.Receive(2s), StartsWith("HTTP/1.1 " + status)) << head;
  }
}

TEST_F(GameServer, HoldsOnlySoManyLargeBodiesAtOnceAndSignsPlayersInMeanwhile) {
  const std::string head = "POST /Wrenfield/data/setUserData HTTP/1.1\r\nContent-Length: 262144\r\n\r\n{";
  // How many announced bodies of this size fit the gate's budget, rounded down. Each client below
  // sends a single byte of its body, so it is the announced length that is reserved, not what has
  // come.
  constexpr size_t kHeld = Gate::kMostBodyBytesHeld / 262'144;
  std::vector<std::unique_ptr<LoopbackSocket>> large;
  // Four addresses, since one alone may not hold enough connections to use up the budget.
  for (const char* host : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
    for (int i = 0; i < Gate::kMostConnectionsPerAddress; ++i) {
      ASSERT_TRUE(large.emplace_back(new LoopbackSocket)->Connect(server->port(), host));
      large.back()->Send(head);
    }
  }
  // The large bodies wait unfinished, and a small sign-in must still get through beside them.
  EXPECT_EQ(LogIn("phone")["http"], 200);
  // Real time, for the refusals to reach the clients before they are counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto busy = std::ranges::count_if(large, [](const auto& socket) {
    return socket->Receive(std::chrono::milliseconds(1)).starts_with("HTTP/1.1 503");
  });
  // Those that got a place hear nothing, as the server is waiting for their bodies. The others are
  // told 503.
  EXPECT_EQ(busy, std::ssize(large) - static_cast<ptrdiff_t>(kHeld));
}

TEST_F(GameServer, LimitsNewPlayersOfEachAddressAndTrustsOnlyItsProxysForwarding) {
  server.reset();
  Server::Options options = Options();
  // Sixty a minute refill one place each second, and at most three can be saved up.
  options.limits.newPlayers = {.perMinute = 60, .burst = 3};
  options.trustedProxies = {"127.0.0.2"};
  // The address in url is now out of date. This test sends its requests only by AskFrom, which
  // asks the server for its port.
  server.emplace(options);
  const std::string forwarded = "X-Forwarded-For: 127.0.0.9, 198.51.100.7\r\n";

  // Three sign-ups for each of the three clients use up their allowances, while the clock stands
  // still and refills nothing.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(SignUpFrom("127.0.0.3", fmt::format("phone {}", i))["http"], 200);
    // A hostile client claims to be others; it is known by its own address.
    EXPECT_EQ(
        SignUpFrom("127.0.0.4", fmt::format("tablet {}", i), fmt::format("X-Forwarded-For: 10.0.0.{}\r\n", i))["http"],
        200);
    EXPECT_EQ(SignUpFrom("127.0.0.2", fmt::format("proxied {}", i), forwarded)["http"], 200);
  }
  EXPECT_EQ(SignUpFrom("127.0.0.3", "phone 3")["http"], 429);
  EXPECT_EQ(SignUpFrom("127.0.0.4", "tablet 3", "X-Forwarded-For: 10.0.0.3\r\n")["http"], 429);
  EXPECT_EQ(SignUpFrom("127.0.0.2", "proxied 3", forwarded)["http"], 429);
  // The proxy's other clients, and players whom the server knows, get in.
  EXPECT_EQ(SignUpFrom("127.0.0.2", "proxied 3", "X-Forwarded-For: 198.51.100.8\r\n")["http"], 200);
  EXPECT_EQ(SignUpFrom("127.0.0.3", "phone 0")["http"], 200);
  // The refused sign-up did not create "phone 3", so it is a new player here, and it counts
  // against 127.0.0.5.
  EXPECT_EQ(SignUpFrom("127.0.0.5", "phone 3")["http"], 200);
  // One second gives back one place: phone 4 takes it and phone 5 finds none.
  now += 1'000;
  EXPECT_EQ(SignUpFrom("127.0.0.3", "phone 4")["http"], 200);
  EXPECT_EQ(SignUpFrom("127.0.0.3", "phone 5")["http"], 429);

  // The proxy's connections are not counted for its address.
  std::vector<std::unique_ptr<LoopbackSocket>> open;
  // Twice the number that an ordinary address may hold. The request that follows, for a known
  // player, makes sure that they have been taken before they are checked.
  for (int i = 0; i < 2 * Gate::kMostConnectionsPerAddress; ++i) {
    ASSERT_TRUE(open.emplace_back(new LoopbackSocket)->Connect(server->port(), "127.0.0.2"));
  }
  EXPECT_EQ(SignUpFrom("127.0.0.2", "proxied 0", forwarded)["http"], 200);
  EXPECT_EQ(std::ranges::count_if(
                open, [](const auto& socket) { return socket->HangsUpWithin(std::chrono::milliseconds(1)); }),
            0);
}

// A try needs room in two allowances, the player's and the address's. The sister fails by the
// address, the guesser elsewhere by the player.
TEST_F(GameServer, LimitsCouponTriesOfEachPlayerAndAddressAndPaysARightCodeOfAnother) {
  Operator::AddCoupon(database, "MEOW", 30);
  const auto redeem = [&](const char* from, const Json& player, const char* code) {
    // AskFrom does not sign requests itself, so Body adds the player's token and uid, and its text
    // is parsed back into fields.
    return AskFrom(from, "cs/preOrder", Json::parse(Body(player, {{"coupon_code", code}})));
  };
  const Json guesser = SignUpFrom("127.0.0.2", "guesser");
  const int tries = static_cast<int>(Limits().couponTries.burst);
  // A wrong code is answered with an empty list and still uses up a try.
  for (int i = 0; i < tries; ++i) EXPECT_EQ(redeem("127.0.0.2", guesser, "GUESS")["data"], Json::array());
  // The code is right, but once the tries are used up the server refuses without saying so.
  EXPECT_EQ(redeem("127.0.0.2", guesser, "MEOW")["http"], 429);
  // Another player of the same address shares its allowance; one elsewhere does not.
  EXPECT_EQ(redeem("127.0.0.2", SignUpFrom("127.0.0.2", "sister"), "MEOW")["http"], 429);
  EXPECT_EQ(redeem("127.0.0.3", SignUpFrom("127.0.0.3", "player"), "MEOW")["data"][0]["reward_amount"], "30");
  // Nor does the guesser from elsewhere have more tries.
  EXPECT_EQ(redeem("127.0.0.4", guesser, "MEOW")["http"], 429);
  // A minute later both the guesser and the address have a try again, and since the refused
  // attempts did not redeem the code, it is still paid.
  now += 60'000;
  EXPECT_EQ(redeem("127.0.0.2", guesser, "MEOW")["data"][0]["reward_amount"], "30");
}

TEST_F(GameServer, StopsAtOnceWhateverIsOpen) {
  using namespace std::chrono_literals;
  std::vector<std::unique_ptr<LoopbackSocket>> open;
  for (const char* host : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
    for (int i = 0; i < Gate::kMostConnectionsPerAddress; ++i) {
      ASSERT_TRUE(open.emplace_back(new LoopbackSocket)->Connect(server->port(), host));
      // Half of them are in the middle of a request.
      if (i % 2 == 1) open.back()->Send("POST /Wrenfield/login HTTP/1.1\r\nContent-Length: 100\r\n\r\n{");
    }
  }
  EXPECT_EQ(LogIn("phone")["http"], 200);
  // The connection clock stands still, so no time-out can help to close the connections. Stopping
  // must not wait for the unfinished requests.
  const auto stopping = std::chrono::steady_clock::now();
  server.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, 1s);
  for (const auto& socket : open) EXPECT_TRUE(socket->HangsUpWithin(100ms));
}

TEST_F(GameServer, SaysWhenItsPortOrDatabaseCannotBeHad) {
  // The database is a new one here, so only the port, which the fixture's server holds, can be the
  // cause. In the next line the folder does not exist, and the server does not make it.
  EXPECT_THROW(Server({.database = folder / "other.db", .port = server->port()}), std::runtime_error);
  EXPECT_THROW(Server({.database = folder / "missing/server.db"}), std::runtime_error);
}

// Damage as a failing disk leaves it: the first page of the players' table is overwritten. Queries that read it meet
// the damage; opening the file does not.
void DamageThePlayers(const std::string& database) {
  engine::Database file(database, "");
  // Recent changes may still be in the write-ahead log, where they would take the place of the
  // page in the main file. Moving them into the file first makes the overwritten page the one that
  // is read.
  file.Run("PRAGMA wal_checkpoint(TRUNCATE)");
  int64_t root = 0;
  int64_t size = 0;
  if (auto page = file.Query("SELECT rootpage, page_size FROM sqlite_schema, pragma_page_size WHERE name = 'players'");
      page.Next()) {
    root = page.Int(0);
    size = page.Int(1);
  }
  ASSERT_GT(root, 0);
  // SQLite numbers pages from 1, so with pages of 4,096 bytes page 3 begins at byte 8,192. Opening
  // for both input and output keeps the rest of the file. The stream is a temporary, so the bytes
  // are written out before the next statement.
  std::fstream(database, std::ios::in | std::ios::out | std::ios::binary)
      .seekp((root - 1) * size)
      .write(std::string(size, 'Z').data(), size);
  // A write makes a server that holds the file read it anew.
  file.Run("PRAGMA user_version = 1");
}

TEST_F(GameServer, RefusesWhatMeetsDamageAndServesTheRest) {
  const Json ann = LogIn("phone");
  DamageThePlayers(database);
  // The first round asks the server that was running when the damage was done, the second one that
  // opens the damaged file.
  for (const bool restarted : {false, true}) {
    // The old server is destroyed before the new one is built, so the two never hold the file
    // together.
    if (restarted) url = server.emplace(Server::Options{.database = database, .clock = clock}).BaseUrl();
    EXPECT_EQ(LogIn("phone")["http"], 500) << restarted;
    EXPECT_EQ(Ask("data/getUserData", ann)["http"], 500);
    // These two requests need nothing from the players' table, so the damage does not reach them.
    EXPECT_EQ(Ask("resume")["http"], 200);
    EXPECT_EQ(Ask("spec/getSpecVersion")["http"], 200);
  }
  // Without renewsDamagedDatabase the damaged file stays where it is.
  EXPECT_FALSE(std::filesystem::exists(database + ".unreadable"));
}

TEST_F(GameServer, OfTheGameBeginsANewDatabaseWhenItFindsDamageAtOpeningOrLater) {
  const auto start = [&] {
    server.reset();
    url =
        server.emplace(Server::Options{.database = database, .clock = clock, .renewsDamagedDatabase = true}).BaseUrl();
  };
  start();
  const Json ann = LogIn("phone");
  Ask("data/setUserData", ann, {{"data", {{"heart", 1}}}});
  // The server is running, so the damage is met by the sign-in that follows. That request is
  // answered from the new database and does not fail.
  DamageThePlayers(database);
  const Json again = LogIn("phone");
  EXPECT_EQ(again["http"], 200);
  // The new database does not know the old token, and the player who signs in again has no save.
  // The old data is only in the file set aside.
  EXPECT_EQ(Ask("data/getUserData", ann)["http"], 401);
  EXPECT_FALSE(Ask("data/getUserData", again).contains("data"));
  EXPECT_TRUE(std::filesystem::exists(database + ".unreadable"));

  // This time the damage is found at opening. The name .unreadable is taken by the first file,
  // which must not be overwritten, so the second gets a number.
  DamageThePlayers(database);
  start();
  EXPECT_EQ(LogIn("phone")["http"], 200);
  EXPECT_TRUE(std::filesystem::exists(database + ".unreadable-2"));
}

// Another program's database, or a folder where the file should be, would otherwise keep the game out for good. A
// server started on its own leaves them as they are.
TEST_F(GameServer, OfTheGameSetsAsideAFileOfAnotherKindWhichAServerOnItsOwnRefuses) {
  server.reset();
  const struct {
    std::function<void()> make;
    const char* reason;
    const char* aside;
  } others[] = {
      {[&] { engine::Database(database, "CREATE TABLE photos (name TEXT)"); }, "another program's", ".unreadable"},
      {[&] { std::filesystem::create_directories(database + "/photos"); }, "a folder", ".unreadable-2"},
  };
  for (const auto& other : others) {
    // Clears what the fixture or the round before left at this path, be it a file or a folder.
    std::filesystem::remove_all(database);
    other.make();
    // Without the option the server refuses to start and leaves the file or folder in place, so
    // the same one is there for the start that follows.
    EXPECT_THAT([&] { Server({.database = database, .clock = clock}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(other.reason)));
    url =
        server.emplace(Server::Options{.database = database, .clock = clock, .renewsDamagedDatabase = true}).BaseUrl();
    EXPECT_EQ(LogIn("phone")["http"], 200) << other.reason;
    // The file must be free before the next round puts something else in its place.
    server.reset();
    EXPECT_TRUE(std::filesystem::exists(database + other.aside)) << other.reason;
  }
  // The other program's file was moved, not altered: it holds its one table and none of the
  // server's.
  engine::Database asideFile(database + ".unreadable", "");
  auto tables = asideFile.Query("SELECT group_concat(name) FROM sqlite_master");
  ASSERT_TRUE(tables.Next());
  EXPECT_EQ(tables.Text(0), "photos");
}

TEST_F(GameServer, OfTheGameStopsWithWhatToDoWhenItMayNotWriteItsDatabase) {
  LogIn("phone");
  server.reset();
  // The file is sound and can be read, but not written. Permissions do not bind a superuser's
  // process, so the check means something only if the server is built without such rights.
  std::filesystem::permissions(database, std::filesystem::perms::owner_read);
  const std::string failure = FailureOfAPlayer(
      folder.path(), [&] { Server({.database = database, .clock = clock, .renewsDamagedDatabase = true}); });
  EXPECT_THAT(failure, HasSubstr(database + ": this program may not write to it"));
  // A file that may not be written is not a damaged one, so it must not be set aside.
  EXPECT_FALSE(std::filesystem::exists(database + ".unreadable"));
}

TEST_F(GameServer, KeepsAnAnsweredSaveWhenKilled) {
  // Frees the database, so that the separate process is the only server on it.
  server.reset();
  std::optional<ServerProcess> process(database);
  url = process->BaseUrl();
  const Json ann = LogIn("phone");
  for (int round = 0; round < 3; ++round) {
    // The round's number tells this save from the one before, so an older save that came back
    // would be noticed.
    const Json save = {{"round", round}, {"bulk", std::string(25'000, 'x')}};
    ASSERT_EQ(Ask("data/setUserData", ann, {{"data", save}})["http"], 200);
    // Replaces the process by a new one on the same file straight after the answer. Ann's token
    // still works, so sign-ins are kept as well as saves.
    url = process.emplace(database).BaseUrl();
    EXPECT_EQ(Ask("data/getUserData", ann)["data"], save);
  }
}

TEST_F(GameServer, ServesWhatTheOperatorsCommandsAdd) {
  const Json ann = LogIn("phone");
  const auto run = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--db", database});
    return ServerProcess::Command(arguments);
  };
  // The commands know nothing of the test's clock and date their posts by the machine's. The
  // server must be near that time to judge their expiry alike.
  now = LocalClock();

  EXPECT_TRUE(run({"post", "--uid", "1", "--item", "clam", "--amount", "12", "--title", "Sorry"}));
  // Refused are an item that cannot be sent, an amount of zero and a player who does not exist;
  // ann is the only player, with uid 1.
  EXPECT_FALSE(run({"post", "--uid", "1", "--item", "package", "--amount", "1"}));
  EXPECT_FALSE(run({"post", "--uid", "1", "--item", "gem", "--amount", "0"}));
  EXPECT_FALSE(run({"post", "--uid", "2", "--item", "gem", "--amount", "1"}));
  Json posts = Ask("post/get", ann)["data"];
  // It depends on when the command ran, so it is left out of the exact comparison. That the list
  // holds a single post shows that the refused commands added none.
  posts[0].erase("expire_date");
  EXPECT_EQ(posts.dump(), R"([{"pid":1,"uid":1,"item_id":4,"amount":12,"title":"Sorry","content":""}])");

  EXPECT_TRUE(run({"coupon", "--code", "MEOW", "--jewels", "30"}));
  // Codes that differ only in case are the same code, so the first one keeps its 30 jewels.
  EXPECT_FALSE(run({"coupon", "--code", "meow", "--jewels", "50"}));
  EXPECT_EQ(Ask("cs/preOrder", ann, {{"coupon_code", "MEOW"}})["data"].dump(),
            R"([{"status_code":200,"reward_type":"jewel","reward_amount":"30"}])");

  // Before anything is published the version is 0 and there is no balance data to fetch.
  EXPECT_EQ(Ask("spec/getSpecVersion")["spec_version"][0]["version"], 0);
  EXPECT_EQ(Ask("spec/getSpec")["http"], 404);
  std::ofstream(folder / "good.json") << engine::ToJson(SmallSpec());
  std::ofstream(folder / "bad.json") << R"({"spec_tool": )";
  EXPECT_TRUE(run({"balance", "--version", "51", folder / "good.json"}));
  // A version can be published once; an equal one is refused even with the same content. The
  // broken file fails under the higher number 52, so 51 stays in force.
  EXPECT_FALSE(run({"balance", "--version", "51", folder / "good.json"}));
  EXPECT_FALSE(run({"balance", "--version", "52", folder / "bad.json"}));
  EXPECT_EQ(Ask("spec/getSpecVersion")["spec_version"][0]["version"], 51);
  EXPECT_EQ(Ask("spec/getSpec")["data"]["spec_tool"][0]["id"], 1);
}

TEST_F(GameServer, RefusesPostsAndCodesThatTheGameCouldNotShow) {
  LogIn("phone");
  const auto refusal = [&](const char* option, const std::string& text) {
    // The option picks the command: a code belongs to a coupon, a title or content to a post.
    const bool isCode = std::string_view(option) == "--code";
    std::vector<std::string> arguments = {"post", "--uid", "1", "--item", "gem", "--amount", "1"};
    if (isCode) arguments = {"coupon", "--jewels", "5"};
    arguments.insert(arguments.end(), {"--db", database, option, text});
    return ServerProcess::Refusal(arguments);
  };
  // Faults of encoding are placed by byte, faults of content by character, both counted from 1.
  // "ね" takes three bytes, so the broken letter after it starts at byte 4. The first four cases
  // are an overlong form, a surrogate, a code point above U+10FFFF and a letter that is cut short.
  const std::tuple<const char*, std::string, std::string> kCases[] = {
      {"--title", "Sorry\xC0\xAF", "the title is not valid UTF-8 at byte 6"},
      {"--content", "\xED\xA0\x80", "the content is not valid UTF-8 at byte 1"},
      {"--code", "PURR\xF4\x90\x80\x80", "the code is not valid UTF-8 at byte 5"},
      {"--title", "ね\xE3\x81", "the title is not valid UTF-8 at byte 4"},
      {"--title", "Sorry\u0085", "the title holds a control character, U+0085, at character 6"},
      {"--content", "Two\nlines", "the content holds a control character, U+000A, at character 4"},
      {"--content", "\u202Eyrros", "the content holds a bidirectional control character, U+202E, at character 1"},
      {"--code", "PU\u2066RR", "the code holds a bidirectional control character, U+2066, at character 3"},
      {"--code", "PURR\u200B", "the code holds an invisible character, U+200B, at character 5"},
      {"--title", std::string(31, 'a'), "the title has 31 characters, and a row of the post box shows at most 30"},
      {"--content", std::string(101, 'a'),
       "the content has 101 characters, and a row of the post box shows at most 100"},
      {"--code", std::string(65, 'A'), "the code has 65 characters, and the coupon window takes at most 64"},
  };
  for (const auto& [option, text, said] : kCases) EXPECT_EQ(refusal(option, text), "tibblefold-server: " + said + "\n");

  std::string fullTitle;
  // Thirty of these take 90 bytes, so the limit of 30 is one of characters.
  for (int i = 0; i < 30; ++i) fullTitle += "猫";
  for (const auto& [option, text] : {std::pair{"--title", fullTitle},
                                     {"--content", std::string(100, 'a')},
                                     {"--code", std::string(64, 'A')},
                                     {"--title", "Tom Cat ねこ é"}}) {
    // An empty refusal means that the command was accepted.
    EXPECT_EQ(refusal(option, text), "") << option;
  }
  // Three of the four accepted texts belong to posts and one to a coupon. None of the refused
  // texts was stored.
  EXPECT_EQ(Ask("post/get", LogIn("phone"))["data"].size(), 3u);
}

TEST_F(GameServer, RefusesToPublishBalanceDataThatTheGameWouldRefuse) {
  // The file is written anew for each call. The usual version, 53, is above the 52 published
  // below, so a refusal is due to the content and not to the version.
  const auto refusal = [&](const std::string& json, std::vector<std::string> flags = {}, int version = 53) {
    std::ofstream(folder / "balance.json") << json;
    std::vector<std::string> arguments{
        "balance", "--db", database, "--version", std::to_string(version), folder / "balance.json"};
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    return ServerProcess::Refusal(arguments);
  };
  // Starts from a fresh copy each time, so one case's edit does not reach the next.
  const auto edited = [](const std::function<void(GameSpec&)>& edit) {
    GameSpec spec = SmallSpec();
    edit(spec);
    return engine::ToJson(spec);
  };
  // Gives a reference into the table, so that a case can assign to it. The key must be there, for
  // the result of the search is used unchecked.
  const auto option = [](GameSpec& spec, std::string_view key) -> float& {
    return std::ranges::find(spec.spec_option, key, &OptionSpecData::option_key)->option_value;
  };
  const std::string small = engine::ToJson(SmallSpec());
  // The text alone has the largest allowed length, so the JSON around it takes the whole over the
  // limit.
  const std::string oversized =
      R"({"spec_localizing": [{"key": ")" + std::string(SpecCheck::LargestText(), 'x') + R"("}]})";
  // Each case makes one change and names the exact complaint. Rows count from 1 and depend on
  // SmallSpec: a copied cat lands in row 10 because there are nine before it, and columns such as
  // 70 depend on the order of its members. A change to SmallSpec may therefore shift these texts.
  // Limits are tried just beyond their edge: 121 s against 120, slot 14 against 13, and the 32nd
  // bracket against a depth of 31.
  const std::pair<std::string, std::string> faults[] = {
      {edited([](GameSpec& spec) { spec.spec_customer.clear(); }), "the table spec_customer is missing or empty"},
      {edited([](GameSpec& spec) { spec.spec_tutorial.clear(); }), "the table spec_tutorial is missing or empty"},
      {edited([](GameSpec& spec) { spec.spec_dialogue.clear(); }), "the table spec_dialogue is missing or empty"},
      {edited([](GameSpec& spec) { spec.spec_customer[0].id = "cat_2"; }),
       "spec_customer: there is no cat_1, the first cat"},
      {edited([](GameSpec& spec) { std::erase_if(spec.spec_tutorial, [](auto& page) { return page.step == 5; }); }),
       "spec_tutorial: there is no step 5"},
      {edited([](GameSpec& spec) {
         // Removes every page of the dialogue, since a single one left would still count as the
         // dialogue being there.
         std::erase_if(spec.spec_dialogue, [](auto& page) { return page.key == "tutorial_3"; });
       }),
       "spec_dialogue, key: there is no dialogue tutorial_3"},
      {edited([&](GameSpec& spec) { option(spec, "CUSTOMER_SPAWN_INTERVAL_MAX") = 0; }),
       "spec_option (CUSTOMER_SPAWN_INTERVAL_MAX), option_value: 0 is below 1, and the game divides by it"},
      {edited([&](GameSpec& spec) { option(spec, "FIRST_USER_HEART") = -1; }),
       "spec_option row 1 (FIRST_USER_HEART), option_value: -1 is negative"},
      {edited([&](GameSpec& spec) { option(spec, "FIRST_USER_HEART") = 3e9; }),
       "spec_option row 1 (FIRST_USER_HEART), option_value: 3000000000 is beyond 1000000000, the most that the game "
       "counts"},
      {std::regex_replace(small, std::regex(R"("FIRST_USER_HEART","option_value":300.9)"),
                          R"("FIRST_USER_HEART","option_value":1e300)"),
       "spec_option row 1 (FIRST_USER_HEART), option_value: 1e+300 where a number that a 32-bit float holds belongs"},
      {std::regex_replace(small, std::regex(R"("need_heart_up":30)"), R"("need_heart_up":"30")"),
       R"(spec_tool row 1 (id 1), need_heart_up: "30" where a 32-bit whole number belongs)"},
      {std::regex_replace(small, std::regex(R"("reward_value":0)"), R"("reward_value":null)"),
       "spec_quest row 1 (id 1), reward_value: null where a 32-bit whole number belongs"},
      {edited([](GameSpec& spec) { spec.spec_tool.push_back(spec.spec_tool[0]); }),
       "spec_tool row 2, id: 1 is listed twice, first in row 1"},
      {edited([](GameSpec& spec) { spec.spec_staff.push_back(spec.spec_staff[1]); }),
       "spec_staff row 3, id: 2 is listed twice, first in row 2"},
      {edited([](GameSpec& spec) { spec.spec_customer.push_back(spec.spec_customer[0]); }),
       "spec_customer row 10, id: cat_1 is listed twice, first in row 1"},
      {edited([](GameSpec& spec) { spec.spec_quest.push_back(spec.spec_quest[0]); }),
       "spec_quest row 3 (id 1), id: 1 must be 3, the row's position"},
      {edited([](GameSpec& spec) { spec.spec_dialogue.push_back(spec.spec_dialogue[0]); }),
       fmt::format("spec_dialogue row {}, key and page: {} page 1 is listed twice, first in row 1",
                   SmallSpec().spec_dialogue.size() + 1, SmallSpec().spec_dialogue[0].key)},
      {edited([](GameSpec& spec) { spec.spec_option.push_back(spec.spec_option[0]); }),
       fmt::format("spec_option row {}, option_key: FIRST_USER_HEART is listed twice, first in row 1",
                   SmallSpec().spec_option.size() + 1)},
      {edited([](GameSpec& spec) { spec.spec_tool[0].need_heart = -5; }),
       "spec_tool row 1 (id 1), need_heart: -5 is negative"},
      {edited([](GameSpec& spec) { spec.spec_customer[0].tool_1 = "7"; }),
       "spec_customer row 1 (cat_1), tool_1: there is no tool \"7\""},
      {edited([](GameSpec& spec) { spec.spec_skin.clear(); }), "the table spec_skin is missing or empty"},
      {edited([](GameSpec& spec) { spec.spec_decoration[1].id = 14; }),
       "spec_decoration row 2 (8_14), id: the level slot 14 lies outside 0 to 13"},
      {"{\"spec_tool\": [],\n  \"spec_option\": [,]}",
       "the balance data is not JSON: line 2, column 19: syntax error "
       "while parsing value - unexpected ','; expected '[', '{', or a literal"},
      {R"({"spec_tool": [null]})", "spec_tool row 1: null where a record belongs"},
      {R"({"spec_tool": {"id": 1}})", "spec_tool: a record where a list belongs"},
      {R"([1, 2])", "the balance data: a list where a record belongs"},
      {oversized, fmt::format("the balance data is {} bytes, and a game downloads at most {} bytes of it",
                              engine::N0(static_cast<int64_t>(oversized.size())),
                              engine::N0(static_cast<int64_t>(SpecCheck::LargestText())))},
      // Numbers beyond what any reading holds, shown by their first digits.
      {std::regex_replace(small, std::regex(R"("need_heart_up":30)"), R"("need_heart_up":-1e400)"),
       "the balance data is not JSON: line 1, column 70: the number -1e400 lies beyond what a reading holds"},
      {std::regex_replace(small, std::regex(R"("need_heart_up":30)"), R"("need_heart_up":)" + std::string(400, '7')),
       "the balance data is not JSON: line 1, column 70: the number 777777777777... (400 characters) lies beyond what "
       "a reading holds"},
      // What the file is, and where it goes wrong: columns in characters, and binary data by its first odd byte.
      {"{\"spec_tool\": [],\n  \"ünïcödé\": [,]}",
       "the balance data is not JSON: line 2, column 15: syntax error "
       "while parsing value - unexpected ','; expected '[', '{', or a literal"},
      {std::string("\x1f\x8b\x08\0[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", 40),
       "the balance data is not JSON: line 1, column 1: the byte 0x1F, which no JSON text holds; the file is "
       "compressed with gzip"},
      {std::string(32, '[') + std::string(32, ']'),
       "the balance data is not JSON: line 1, column 32: the text nests deeper than 31"},
      // A new player must get going.
      {edited([](GameSpec& spec) { spec.spec_decoration[3].increase_efficiency = 1e-30f; }),
       "spec_decoration row 4 (18_1), increase_efficiency: 1e-30 has a rat of the first level take 1e+30 s over the "
       "tutorial's toy, and a new player must see it made within 120 s"},
      {edited([](GameSpec& spec) { spec.spec_tool[0].task_size = 121; }),
       "spec_tool row 1 (id 1), task_size: a rat of the first level takes 121 s to make it, and a new player must see "
       "the first toy made within 120 s"},
      {edited([](GameSpec& spec) { spec.spec_tool[0].income = 0; }),
       "spec_tool row 1 (id 1), income: the first toy earns a new player 0 hearts, with what the tutorial buys, and it "
       "must earn some"},
      {edited([](GameSpec& spec) { spec.spec_customer[0].min_foot = 1'000'000; }),
       "spec_customer: no cat comes after the tutorial, for each asks for more than a new player has: 100 paw prints, "
       "the toy 1, and the decorations 8_1 and 18_1, or is drawn with a probability of 0"},
      {edited([](GameSpec& spec) { spec.spec_customer[0].deco_1 = "4_1"; }),
       "spec_customer: no cat comes after the tutorial, for each asks for more than a new player has: 100 paw prints, "
       "the toy 1, and the decorations 8_1 and 18_1, or is drawn with a probability of 0"},
      // Quests count what the game counts, and the texts are there in every language and hold nothing that hides.
      {edited([](GameSpec& spec) { spec.spec_quest[1].key = "never_counted"; }),
       R"(spec_quest row 2 (id 2), key: the game counts nothing called "never_counted")"},
      {std::regex_replace(small, std::regex(R"("kr":"",)"), ""),
       "spec_localizing row 1 (hello), kr: absent, and every member of this record must be there"},
      {edited([](GameSpec& spec) {
         // Takes away a text that a row of another table still names. The complaint says which row
         // that is, so that the operator can find it.
         std::erase_if(spec.spec_localizing, [](auto& row) { return row.key == "tool_name_1"; });
       }),
       "spec_localizing: there is no English text tool_name_1, which spec_tool row 1 (id 1) names"},
      {edited([](GameSpec& spec) { spec.spec_localizing.back().en.clear(); }),
       fmt::format("spec_localizing: there is no English text {0}, which {1} names",
                   SpecCheck::NamedTexts(SmallSpec()).back().key, SpecCheck::NamedTexts(SmallSpec()).back().namer)},
      {edited([](GameSpec& spec) { spec.spec_localizing[0].ja = "\u3042\u202e\u3044"; }),
       "spec_localizing row 1 (hello), ja: character 2 is U+202E, and a text holds no control characters but line "
       "breaks, and no marks of writing direction"},
      {edited([](GameSpec& spec) { spec.spec_localizing[0].de = "Hallo\tdu"; }),
       "spec_localizing row 1 (hello), de: character 6 is U+0009, and a text holds no control characters but line "
       "breaks, and no marks of writing direction"},
  };
  // The unchanged data must be accepted first. Otherwise the complaints below could come from
  // SmallSpec itself and not from the edits.
  ASSERT_EQ(refusal(small, {}, 52), "");
  for (const auto& [json, reason] : faults) {
    EXPECT_EQ(refusal(json), "tibblefold-server: games would refuse this balance data: " + reason + "\n");
  }
  // Version 50 is tried although 52 is already out: the complaint is about the copy built into the
  // games.
  EXPECT_EQ(refusal(small, {}, 50),
            "tibblefold-server: the version must be above 50, that of the copy built into the games, which download "
            "only a newer one\n");
  EXPECT_EQ(refusal(small, {}, std::numeric_limits<int>::max()),
            "tibblefold-server: the version must be below 2147483647, so that a later one can follow it\n");
  // The option is a float. Version 10801 lies below 10801.5, so even the games' own version would
  // be sent to the store.
  EXPECT_EQ(refusal(edited([&](GameSpec& spec) { option(spec, "FORCE_UPDATE_VERSION") = 10801.5; })),
            "tibblefold-server: FORCE_UPDATE_VERSION 10801.5 sends every game below it to the store before it plays: "
            "version 10801, the games' own, and all older ones; pass --force-update if that is meant\n");
  // From 10801 to 99998 there are 99998 - 10801 + 1 = 89198 versions, the number in the message.
  const std::string forced = edited([&](GameSpec& spec) { option(spec, "FORCE_UPDATE_VERSION") = 99999; });
  EXPECT_EQ(refusal(forced),
            "tibblefold-server: FORCE_UPDATE_VERSION 99999 sends every game below it to the store before it plays: the "
            "89198 versions from 10801, the games' own, to 99998, and all older ones; pass --force-update if that is "
            "meant\n");
  // After all the refusals the data published as 52 is still what the server gives out. The forced
  // one then goes out as 53, since the flag confirms that it is meant.
  EXPECT_EQ(Ask("spec/getSpecVersion")["spec_version"][0]["version"], 52);
  EXPECT_EQ(Ask("spec/getSpec")["data"]["spec_option"].size(), SmallSpec().spec_option.size());
  EXPECT_EQ(refusal(forced, {"--force-update"}), "");

  // A file is read no further than a game would download.
  EXPECT_EQ(ServerProcess::Refusal({"balance", "--db", database, "--version", "54", "/dev/zero"}),
            fmt::format("tibblefold-server: games would refuse this balance data: the balance data is more than {0} "
                        "bytes, and a game downloads at most {0} bytes of it\n",
                        engine::N0(static_cast<int64_t>(SpecCheck::LargestText()))));
  // A table that this version does not know is taken however wide, as the games take it, and a byte-order mark is
  // left out of what they are sent.
  Json later = Json::parse(small);
  // Six hundred members are as many as made a list too long for a request in an earlier test. That
  // limit must not apply to balance data.
  for (int i = 0; i < 600; ++i) later["spec_later"][fmt::format("k{}", i)] = i;
  // Needs version 54, as 53 has been published by now. The three bytes in front are the UTF-8
  // byte-order mark.
  EXPECT_EQ(refusal("\xEF\xBB\xBF" + later.dump(), {}, 54), "");
  EXPECT_EQ(Ask("spec/getSpec")["data"]["spec_later"].size(), 600);
}

TEST_F(GameServer, NamesTheRowsThatThisVersionCannotDrawAndPublishesThem) {
  GameSpec ahead = SmallSpec();
  // The ids 99, cat_99 and 99_1 have no pictures in this version. Decoration 8_13 is new as well
  // but goes unmentioned, so a row is named for its missing picture and not for being new.
  ahead.spec_tool.push_back({.id = 99, .probability = 1, .task_size = 1});
  ahead.spec_customer.push_back({.probability = 1, .id = "cat_99"});
  ahead.spec_decoration.push_back({.type = 8, .id = 13});
  ahead.spec_decoration.push_back({.type = 99, .id = 1});
  // The added rows name texts too, and data with a missing English text would be refused before
  // its pictures mattered.
  AddNamedTexts(ahead);
  std::ofstream(folder / "ahead.json") << engine::ToJson(ahead);
  // The added row is the last of its table and rows count from 1, so the size is its number.
  const auto rowOf = [&](const auto& rows) { return rows.size(); };
  // The missing pictures are only told, table by table, and the last line confirms that the data
  // was published all the same.
  EXPECT_EQ(
      ServerProcess::Output({"balance", "--db", database, "--version", "51", folder / "ahead.json"}),
      fmt::format("spec_tool row {} (id 99): this version has no picture tool_99, and leaves the row out of play\n"
                  "spec_decoration row {} (99_1): this version has no picture deco99_1, and leaves the row out of "
                  "play\n"
                  "spec_customer row {} (cat_99): this version has no picture cat99_00, and leaves the row out of "
                  "play\n"
                  "Published balance data version 51\n",
                  rowOf(ahead.spec_tool), rowOf(ahead.spec_decoration),
                  1 + std::ranges::distance(ahead.spec_customer.begin(),
                                            std::ranges::find(ahead.spec_customer, "cat_99", &CustomerSpecData::id))));
  EXPECT_EQ(Ask("spec/getSpecVersion")["spec_version"][0]["version"], 51);
}

}  // namespace
