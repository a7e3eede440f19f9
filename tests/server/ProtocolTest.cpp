/*
 * Runs the game's own network code against a real backend server, and against a scripted one for
 * replies that the real one would not give. Requests are asynchronous, so Ask and LogIn post one,
 * wait until the transport is idle and only then look at what the callback left. The tests share
 * the process-wide server address, managers and player, which is why they set up the server before
 * the managers and log in before the player is initialized.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "backend/Operator.h"
#include "backend/Server.h"
#include "backend/Store.h"
#include "data/SmallSpec.h"
#include "engine/base/Clock.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "server/NetRequests.h"
#include "support/Managers.h"
#include "support/ScriptedServer.h"
#include "support/TemporaryFolder.h"

namespace {

// The reply type is deduced from the post function. The result stays empty when no usable reply
// came. The callback writes to a local variable, so the wait must come before the return.
template <class Reply, class... Parameters, class... Args>
std::optional<Reply> Ask(void (*post)(ReplyHandler<Reply>, Parameters...), const Args&... args) {
  std::optional<Reply> answer;
  post([&](const auto& reply) { answer = reply; }, args...);
  Http::WaitUntilIdle();
  return answer;
}

// If neither callback has run, value() throws, so a login that never ends isn't mistaken for one
// that failed.
bool LogIn() {
  std::optional<bool> outcome;
  NetworkManager::Instance().InitializeNetwork([&] { outcome = true; }, [&] { outcome = false; }, "");
  Http::WaitUntilIdle();
  return outcome.value();
}

TEST(Protocol, TheGameAndItsServerUnderstandEachOtherOnEveryPath) {
  const TemporaryFolder folder;
  const auto database = folder / "server.db";
  // The server's clock stands still at noon while the game's runs on. After 2.5 seconds the game
  // therefore reads two whole seconds past noon, and the resume reply still says noon.
  const backend::Server server({.database = database, .clock = [] { return kTestNoon.UnixMilliseconds(); }});
  GameConfiguration::GlobalSetting::URL = server.BaseUrl();
  CreateDataManagers();

  backend::Store(database).TryPublishBalance(51, ToJson(SmallSpec()));
  SpecDataManager::Instance().Initialize();
  ASSERT_TRUE(LogIn());
  EXPECT_TRUE(SpecDataManager::localizedTextDictionary.contains("hello"));
  Loop::Run(2.5);
  EXPECT_EQ(GameMain::ServerDateTime(), kTestNoon.AddSeconds(2));
  EXPECT_EQ(Ask(NetRequsetResume::Post).value().timeStamp, kTestNoon.UnixMilliseconds());

  Player().Initialize();
  Http::WaitUntilIdle();
  ASSERT_TRUE(PlayerData::IsFirstLogin);
  GamePlay().tutorialFinished = true;
  Player().AddCurrency(CurrencyType::Jewel, 9);
  Http::WaitUntilIdle();
  EXPECT_EQ(ToJson(Ask(NetRequestGetUser::Post).value().data), ToJson(Player().playerData));

  const int uid = PlayerDataManager::UID;
  EXPECT_EQ(Ask(NetRequestCheckNickname::Post, "Mia").value().result, 1);
  Ask(NetRequestSetNickname::Post, "Mia");
  EXPECT_EQ(Ask(NetRequestGetNickname::Post, uid).value().nickname, "Mia");

  const int pid = backend::Operator::SendPost(database, {uid, backend::Operator::Item::Clam, 12});
  const Post post = Ask(NetRequestGetPost::Post).value().data.at(0);
  EXPECT_EQ(std::tuple(post.pid, post.item_id, post.amount), std::tuple(pid, ePostId::Clam, 12));
  EXPECT_EQ(Ask(NetRequestClaimPost::Post, pid).value().pid, pid);

  backend::Operator::AddCoupon(database, "PURR", 30);
  EXPECT_EQ(ToJson(Ask(NetRequestRedeem::Post, "PURR").value().data),
            R"([{"reward_type":"jewel","reward_amount":"30"}])");
}

// The same guest signing in elsewhere, on a second device or after a reinstall, takes the token of this run.
TEST(Protocol, ASaveRefusedSinceAnotherSignInReachesTheServerAfterAFreshOne) {
  const TemporaryFolder folder;
  const backend::Server server({.database = folder / "server.db"});
  GameConfiguration::GlobalSetting::URL = server.BaseUrl();
  CreateDataManagers();
  SpecDataManager::LoadSpecData(SmallSpec());
  ASSERT_TRUE(LogIn());
  Player().Initialize();
  Http::WaitUntilIdle();
  GamePlay().tutorialFinished = true;

  const auto askElsewhere = [&](const std::string& path, const std::string& body) {
    std::string reply;
    Http::Post(server.BaseUrl() + path, "application/json", body, [&](const auto& response) {
      if (response) reply = response->body;
    });
    Http::WaitUntilIdle();
    return reply;
  };
  // The same device id with no account makes the server take this for the same guest.
  const std::string guest = Format(R"({"device_id":"{0}","auth_id":""})", Device::UniqueIdentifier());
  askElsewhere("login", guest);
  // The game's token is void by now, so this save is refused; the game has to sign in again and
  // send it once more.
  Player().AddCurrency(CurrencyType::Jewel, 9);
  Http::WaitUntilIdle();

  // This sign-in takes the token yet again, which does no harm, as the save has already arrived.
  const auto there = FromJson<ResPacketLogin>(askElsewhere("login", guest)).value();
  const std::string identified = Format(R"({"token":"{0}","uid":{1}})", there.token, there.uid);
  const auto stored = FromJson<ResPacketGetUser>(askElsewhere("data/getUserData", identified)).value();
  EXPECT_EQ(ToJson(stored.data), ToJson(Player().playerData));
}

TEST(Protocol, OnlyAGoodStatusWithAJsonObjectIsAReply) {
  ScriptedServer server;
  // The HTTP status, 201, replaces the 7 in the body, and a text in place of the time stamp
  // doesn't spoil the reply.
  server.Answer("resume", R"({"status_code": 7, "timeStamp": "late"})", 201);
  EXPECT_EQ(Ask(NetRequsetResume::Post).value().status_code, 201);
  for (const auto [body, status] : {std::pair{"{}", 500}, {"{}", 302}, {"", 304}, {"[]", 200}, {"{", 200}}) {
    server.Answer("resume", body, status);
    EXPECT_FALSE(Ask(NetRequsetResume::Post)) << status << body;
  }

  // The transport stays stopped for the rest of the run, so it is stopped in a run of its own.
  const auto stopped = [] {
    NetworkManager::Instance().StopNetwork();
    bool calledBack = false;
    NetRequsetResume::Post([&](const auto&) { calledBack = true; });
    Http::WaitUntilIdle();
    // Leaves the child process at once, without running destructors or exit handlers; the exit
    // code carries the result to the parent.
    _exit(calledBack ? 1 : 0);
  };
  EXPECT_EXIT(stopped(), testing::ExitedWithCode(0), "") << "a stopped transport called back";
  // One good answer and five bad ones make six; the post after the stop must not add a seventh.
  EXPECT_EQ(server.Requests("resume").size(), 6);
}

TEST(Protocol, ALoginWithoutATokenFailsAndTakesTheDeviceClock) {
  ScriptedServer server;
  CreateDataManagers();
  Clock::SetSource([] { return kTestNoon; });
  // Starts from 0, so that the uid 3 in the incomplete reply would show if it were taken over.
  PlayerDataManager::SetUID(0);
  server.Answer("login", R"({"timeStamp": 5, "uid": 3})");
  EXPECT_FALSE(LogIn());
  EXPECT_EQ(PlayerDataManager::UID, 0);
  EXPECT_EQ(GameMain::ServerDateTime(), kTestNoon);
  EXPECT_EQ(
      server.Requests("login").at(0),
      Format(R"({"device_id":"{0}","version":10801,"platform":"google","auth_id":""})", Device::UniqueIdentifier()));
}

}  // namespace
