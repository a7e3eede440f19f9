/*
 * Plays through the life of a save between the device, a scripted server and the running game:
 * which copy is taken at the start, when changes are written, and what follows a refusal by the
 * server. Copies are told apart by their hearts, and the play time decides most contests between
 * them. Replies are scripted first, then the game is started or changed, and Http::WaitUntilIdle
 * lets the exchange finish before anything is checked. Preferences and several flags are static,
 * so the fixture resets them for every test.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/SmallSpec.h"
#include "data/StoredRecord.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "server/NetRequests.h"
#include "support/Managers.h"
#include "support/ScriptedServer.h"

namespace {

// A save that tells by its hearts where it came from.
PlayerData Copy(int playTime, int heart) {
  PlayerData data(0);
  data.gamePlayData.playTime = playTime;
  data.heart = heart;
  return data;
}

class Save : public testing::Test {
 protected:
  // The token is set beforehand, so that loading does not have to log in first; the tests that
  // need a login script a 401.
  Save() {
    CreateDataManagers();
    SpecDataManager::LoadSpecData(SmallSpec());
    GameMain::serverTime = 0;
    Preferences::DeleteAll();
    PlayerData::IsFirstLogin = false;
    NetworkManager::Token = "from the login at start";
    PlayerDataManager::SetUID(0);
  }
  // What the test asked of its server is answered by it, and the manager that asked goes with the test, so that the
  // next one starts on a manager that has neither a retry nor a refusal in mind.
  ~Save() override {
    Http::WaitUntilIdle();
    Player().node().Destroy();
  }

  void ServerHolds(const PlayerData& data) { server.Answer(kGet, ToJson(ResPacketGetUser{{}, data})); }
  // Clearing the flag makes the running process load again as if it had just been launched, with
  // Preferences left as they are.
  static void Start() {
    PlayerDataManager::Initialized = false;
    Player().Initialize();
    Http::WaitUntilIdle();
  }
  // Reads the stored copy, not the player in memory; if nothing readable is stored, value() throws
  // and the test fails.
  static int64_t SavedHearts() {
    return StoredRecord::Read<PlayerData>(Preferences::GetString("playerdata")).value().heart;
  }

  static constexpr const char* kGet = "data/getUserData";
  // As a member it is ready before the constructor's body runs and still there while the
  // destructor waits for requests.
  ScriptedServer server;
};

TEST_F(Save, TheServerCopyWinsOnlyWithALongerPlayTime) {
  ServerHolds(Copy(500, 1));
  Start();
  EXPECT_EQ(Player().Heart(), 1);
  // The server has played 500: a device copy with 499 loses to it, and a tie at 500 goes to the
  // device.
  for (const auto [devicePlayTime, winner] : {std::pair{499, 1}, {500, 2}, {501, 2}}) {
    Preferences::SetString("playerdata", StoredRecord::Write(Copy(devicePlayTime, 2)));
    Start();
    EXPECT_EQ(Player().Heart(), winner) << devicePlayTime;
  }
}

TEST_F(Save, AServerWithoutACopyLeavesTheDeviceCopyInUse) {
  Preferences::SetString("playerdata", StoredRecord::Write(Copy(5, 2)));
  // A missing copy, an empty one and one of the wrong shape all count as no copy, and none of them
  // makes the player a new one.
  for (const char* reply : {"{}", R"({"data": {}})", R"({"data": [1]})"}) {
    server.Answer(kGet, reply);
    Start();
    EXPECT_TRUE(PlayerDataManager::Initialized);
    EXPECT_EQ(Player().Heart(), 2) << reply;
  }
  EXPECT_FALSE(PlayerData::IsFirstLogin);
}

TEST_F(Save, UnreadableDeviceCopiesAreKeptAndTheServerCopyIsUsed) {
  ServerHolds(Copy(0, 1));
  // Deciphers correctly but is not JSON, so it fails at a later stage than "rubbish" does.
  const std::string notJson = Utils::Encrypt("{", GameConfiguration::GlobalSetting::DataPassword);
  for (const std::string& damaged : {std::string("rubbish"), notJson}) {
    Preferences::SetString("playerdata", damaged);
    Start();
    EXPECT_EQ(Player().Heart(), 1);
  }
  EXPECT_EQ(Preferences::GetString("playerdata_unreadable"), "rubbish");
  // The second damaged copy gets a key of its own, so the first is not overwritten.
  EXPECT_EQ(Preferences::GetString("playerdata_unreadable_2"), notJson);
}

TEST_F(Save, OnlyAPlainAnswerWithoutACopyMakesANewPlayer) {
  const auto askAgain = [] {
    // Slightly more than the retry delay, so that the timer has surely run out.
    Loop::Run(NetworkManager::kRetrySeconds + 0.1);
    Http::WaitUntilIdle();
  };
  Start();
  // Starting afresh on any of these could replace a player's progress with an empty save, so the
  // game goes on asking instead.
  for (const auto [body, status] : {std::pair{"<html>", 200}, {"", 200}, {"{}", 202}, {"{}", 401}}) {
    server.Answer(kGet, body, status);
    askAgain();
    EXPECT_FALSE(PlayerDataManager::Initialized) << status << body;
  }
  // One request from the start, which had no scripted reply, and one for each of the four bad
  // answers.
  EXPECT_EQ(server.Requests(kGet).size(), 5);

  server.Answer(kGet, "{}");
  askAgain();
  EXPECT_TRUE(PlayerDataManager::Initialized && PlayerData::IsFirstLogin);
  EXPECT_TRUE(Player().IsToolExist(1) && Player().IsStaffExist(1));
  EXPECT_EQ(Player().Heart(), 300);
}

TEST_F(Save, WritesWaitForTheTutorialAndABurstEndsInOneWrite) {
  Player().LoadNewPlayer();
  // With the tutorial unfinished this is written neither to the device nor to the server, so it
  // does not count in the single request at the end.
  Player().AddCurrency(CurrencyType::Jewel, 1);
  EXPECT_FALSE(Preferences::HasKey("playerdata"));
  GamePlay().tutorialFinished = true;
  GameMain::Save();
  EXPECT_EQ(SavedHearts(), 300);

  // The burst is enciphered at its fifth step and stored at the next.
  for (int i = 0; i < 5; ++i) Player().AddCurrency(CurrencyType::Heart, 1);
  for (int step = 0; step < 5; ++step) Loop::Step();
  EXPECT_EQ(SavedHearts(), 300);
  Loop::Step();
  EXPECT_EQ(SavedHearts(), 305);

  // A change of jewels also asks for a save on the server, which is the one request counted at the
  // end; changes of hearts stay on the device.
  Player().AddCurrency(CurrencyType::Jewel, 1);
  Player().AddCurrency(CurrencyType::Heart, 1);
  Player().FlushSave();
  EXPECT_EQ(SavedHearts(), 306);
  // The transport stays stopped for the rest of the run, so it is stopped in a run of its own.
  const auto stopped = [] {
    NetworkManager::Instance().StopNetwork();
    Player().AddCurrency(CurrencyType::Jewel, 1);
    Http::WaitUntilIdle();
    Loop::Run(1);
    // Exit code 0 means that the stored copy differs from the player in memory, so nothing was
    // written after the stop.
    _exit(Preferences::GetString("playerdata") == StoredRecord::Write(Player().playerData) ? 1 : 0);
  };
  // The statement runs in a child process, so the stop and the extra jewel do not reach this one.
  EXPECT_EXIT(stopped(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(server.Requests("data/setUserData").size(), 1);
}

TEST_F(Save, AFlushWhileABurstIsEncipheredIsNotOverwrittenByIt) {
  Player().LoadNewPlayer();
  GamePlay().tutorialFinished = true;
  GameMain::Save();
  for (int i = 0; i < 2; ++i) Player().AddCurrency(CurrencyType::Heart, 1);
  // Leaves the write of 302 hearts under way when the third heart arrives.
  for (int step = 0; step < 2; ++step) Loop::Step();
  Player().AddCurrency(CurrencyType::Heart, 1);
  Player().FlushSave();
  EXPECT_EQ(SavedHearts(), 303);
  Loop::Run(1);
  // If the older write still finished, 302 would be stored here.
  EXPECT_EQ(SavedHearts(), 303);
}

TEST_F(Save, ARefusedLoadIsTriedAgainWithAFreshToken) {
  server.Answer(kGet, "{}", 401);
  server.Answer("login", R"({"token":"fresh","uid":7})");
  Start();
  Loop::Run(NetworkManager::kRetrySeconds + 0.1);
  Http::WaitUntilIdle();
  // The first request went out with the token from the start, and the retry carries the token and
  // uid of the login.
  EXPECT_THAT(server.Requests(kGet), testing::ElementsAre(testing::Not(testing::HasSubstr("fresh")),
                                                          testing::HasSubstr(R"("token":"fresh","uid":7)")));
}

TEST_F(Save, ARefusedServerSaveIsSentOnceMoreWithAFreshToken) {
  server.Answer("data/setUserData", "{}", 401);
  server.Answer("login", R"({"token":"fresh","uid":7})");
  // After the refusal the server's copy is looked at before the save is sent again; here there is
  // none to compete with.
  server.Answer(kGet, "{}");
  Player().LoadNewPlayer();
  GamePlay().tutorialFinished = true;
  Player().AddCurrency(CurrencyType::Jewel, 1);
  Http::WaitUntilIdle();
  EXPECT_EQ(server.Requests("login").size(), 1);
  EXPECT_THAT(server.Requests("data/setUserData"),
              testing::ElementsAre(testing::Not(testing::HasSubstr("fresh")),
                                   testing::HasSubstr(R"("token":"fresh","uid":7,"data":{)")));
}

// A copy saved by another device of the same player, which began its run at another moment.
PlayerData OtherDevicesCopy(int playTime, int heart) {
  PlayerData data = Copy(playTime, heart);
  // The fixture's clock stands at 0, so a login at 1 marks a run that was not begun here.
  data.lastLogin = 1;
  return data;
}

TEST_F(Save, ARefusedSaveIsSentAgainUnlessAnotherDeviceHasPlayedLonger) {
  server.Answer("login", R"({"token":"fresh","uid":7})");
  const auto resent = [&] {
    return std::ranges::count_if(server.Requests("data/setUserData"), [](const std::string& body) {
      return body.find(R"("token":"fresh")") != std::string::npos;
    });
  };
  // This device has played 500 and changed its hearts to 50. Its own copy on the server, or
  // another device's with 400, lets the save go out again; another device's 600 stops it and its 9
  // hearts take over.
  for (const auto& [onServer, again, heart] :
       {std::tuple{Copy(500, 1), 1, 50}, {OtherDevicesCopy(400, 9), 1, 50}, {OtherDevicesCopy(600, 9), 0, 9}}) {
    ServerHolds(Copy(500, 1));
    Start();
    GamePlay().tutorialFinished = true;
    Player().playerData.heart = 50;
    server.Answer("data/setUserData", "{}", 401);
    ServerHolds(onServer);
    // The server keeps the requests of all trials, so the difference is counted.
    const auto before = resent();
    GameMain::Save(true);
    Http::WaitUntilIdle();
    EXPECT_EQ(resent() - before, again) << onServer.gamePlayData.playTime;
    EXPECT_EQ(Player().Heart(), heart);
    // Whichever copy goes on must also be the one stored on the device.
    EXPECT_EQ(SavedHearts(), heart);
  }
}

// The server's answer after a refusal may be a copy of this device's own earlier play, one replayed from before what
// this device last knew, or a damaged one: none of them is another device that has moved on.
TEST_F(Save, OnlyAnotherDevicesLaterCopyTakesThePlaceOfThisDevicesPlay) {
  constexpr double kNow = 1'000'000;
  constexpr double kKnownLogin = 500'000;
  server.Answer("login", R"({"token":"fresh","uid":7})");
  const auto copy = [](double lastLogin, int playTime) {
    PlayerData data = Copy(playTime, 9);
    data.lastLogin = lastLogin;
    return data;
  };
  // In order: a login equal to this run's own, one before the last known login, a play time below
  // the known 500, a login far in the future, and a negative play time. The last row passes all of
  // these, with a login after the known one and 600 played, and is taken.
  for (const auto& [onServer, heart] : {std::pair{copy(kNow, 550), 50},
                                        {copy(kKnownLogin - 1, 700), 50},
                                        {copy(kKnownLogin, 450), 50},
                                        {copy(253402300800000, 700), 50},
                                        {copy(kNow - 1, -1), 50},
                                        {copy(kNow - 1, 600), 9}}) {
    // Loading records this time as the login of the run, so the clock has to be set before the
    // start.
    GameMain::serverTime = kNow;
    ServerHolds(copy(kKnownLogin, 500));
    Start();
    GamePlay().tutorialFinished = true;
    Player().playerData.heart = 50;
    server.Answer("data/setUserData", "{}", 401);
    ServerHolds(onServer);
    GameMain::Save(true);
    Http::WaitUntilIdle();
    EXPECT_EQ(Player().Heart(), heart) << onServer.lastLogin << " " << onServer.gamePlayData.playTime;
    EXPECT_EQ(SavedHearts(), heart);
  }
}

// What the two copies received, by post or coupon, tells where each came from.
PlayerData WithClaims(PlayerData data, std::initializer_list<Claim> claims) {
  data.claims = claims;
  for (const Claim& claim : claims) data.jewel += claim.amount;
  return data;
}

TEST_F(Save, AtTheStartTheLongerPlayGoesOnWithWhatTheOtherCopyReceived) {
  const Claim gift = Claim::OfPost(1, CurrencyType::Jewel, 500);
  const Claim coupon = Claim::OfCoupon("meow", 300);
  const Claim both = Claim::OfPost(2, CurrencyType::Jewel, 20);
  int told = 0;
  PlayerDataManager::OnNotice.Connect(&Player(), [&](const std::string&) { ++told; });
  // The device wins at 900 and at the tie of 600. At 550 the server's play replaces the one on
  // this device, and just then the player is told.
  for (const auto& [devicePlayTime, serverPlayTime, heart, tells] :
       {std::tuple{900, 600, 2, false}, {600, 600, 2, false}, {550, 600, 3, true}}) {
    ServerHolds(Copy(500, 1));
    Start();
    Preferences::SetString("playerdata", StoredRecord::Write(WithClaims(Copy(devicePlayTime, 2), {both, gift})));
    ServerHolds(WithClaims(OtherDevicesCopy(serverPlayTime, 3), {coupon, both}));
    // The start above may have given a notice of its own, which does not belong to this trial.
    told = 0;
    Start();
    EXPECT_EQ(Player().Heart(), heart) << devicePlayTime;
    // The device copy holds 520 from its claims and the server copy 320; joined, the shared 20
    // counts once, which makes 500 + 300 + 20 = 820.
    EXPECT_EQ(Player().Jewel(), Copy(0, 0).jewel + 820) << devicePlayTime;
    EXPECT_EQ(Player().playerData.claims.size(), 3);
    EXPECT_EQ(told, tells ? 1 : 0) << devicePlayTime;
  }
}

// A claim is received on this device while its server save is on its way or while the server's copy is looked at,
// and another device has saved meanwhile.
TEST_F(Save, AClaimIsKeptWhicheverCopyGoesOnAfterARefusedSave) {
  server.Answer("login", R"({"token":"fresh","uid":7})");
  const Claim gift = Claim::OfPost(7, CurrencyType::Jewel, 500);
  const Claim coupon = Claim::OfCoupon("MEOW", 300);
  for (const auto& [otherPlayTime, duringCheck] : {std::pair{400, false}, {600, false}, {400, true}, {600, true}}) {
    // Otherwise the copy stored by the previous trial would take part in this one.
    Preferences::DeleteAll();
    ServerHolds(Copy(500, 1));
    Start();
    GamePlay().tutorialFinished = true;
    server.Answer("data/setUserData", "{}", 401);
    const PlayerData other = WithClaims(OtherDevicesCopy(otherPlayTime, 9), {coupon});
    if (duringCheck) {
      // Keeps the reply to the look at the server's copy waiting, so that the gift can arrive in
      // between.
      server.Hold(kGet);
      GameMain::Save(true);
      // Requests of earlier trials are in the list too, so the loop below waits for one more than
      // there are now.
      const size_t asked = server.Requests(kGet).size();
      while (server.Requests(kGet).size() == asked) Http::Poll();
      Player().Receive(gift, "post");
      ServerHolds(other);
    } else {
      ServerHolds(other);
      // Receiving a gift sends a save by itself, and its refusal starts the check.
      Player().Receive(gift, "post");
    }
    Http::WaitUntilIdle();
    const std::string trial = fmt::format("{} {}", otherPlayTime, duringCheck);
    EXPECT_EQ(Player().Heart(), otherPlayTime > 500 ? 9 : 1) << trial;
    // 500 from this device and 300 from the other, whichever play goes on.
    EXPECT_EQ(Player().Jewel(), Copy(0, 0).jewel + 800) << trial;
    EXPECT_THAT(server.Requests("data/setUserData").back(),
                testing::AllOf(testing::HasSubstr("post 7"), testing::HasSubstr("coupon MEOW")))
        << trial;
  }
}

// The burst of five above needs six steps to be stored. If the wait grew with each change, 500 of
// them would hold the write back far longer than this run lasts.
TEST_F(Save, AFloodOfChangesDoesNotHoldTheWriteUp) {
  Player().LoadNewPlayer();
  GamePlay().tutorialFinished = true;
  for (int i = 0; i < 500; ++i) Player().AddCurrency(CurrencyType::Heart, 1);
  Loop::Run(1);
  EXPECT_EQ(SavedHearts(), Player().Heart());
}

TEST_F(Save, WhatTheBalanceDataLacksIsOutOfPlayButStaysInBothSaves) {
  PlayerData earned = Copy(5, 2);
  earned.gamePlayData.tutorialFinished = true;
  // Number 70 stands for things the balance data does not know, next to tool 1, which it does.
  earned.toolDatas = {{.id = 1}, {.id = 70, .level = 4, .exp = 9}};
  earned.staffDatas.emplace_back(70, DateTime(2026, 7, 1)).level = 3;
  earned.collectionDatas = {{.key = "cat_70", .rewarded = true}};
  earned.questDatas = {{70}};
  earned.skinData.dogSkinInventory = {70};
  earned.skinData.dogSkinIndex = 70;
  Player().Load(earned);
  EXPECT_EQ(Player().ToolCount(), 1);
  EXPECT_EQ(Player().StaffCount() + Player().CollectedCount(), 0);
  EXPECT_FALSE(Player().IsCompletedQuest(70) || Player().isSkinExist(eSkinType::Dog, 70));
  // The unknown skin is not worn in play, though its number stays in the saved form.
  EXPECT_EQ(Player().GetSkin(eSkinType::Dog), 0);

  server.Answer("data/setUserData", "{}");
  GameMain::Save(true);
  Http::WaitUntilIdle();
  Player().FlushSave();
  // Compares the whole record, so loading and saving must not reorder or change anything else
  // either.
  EXPECT_EQ(Preferences::GetString("playerdata"), StoredRecord::Write(earned));
  EXPECT_THAT(server.Requests("data/setUserData"), testing::ElementsAre(testing::HasSubstr(ToJson(earned))));
}

TEST_F(Save, ARestartDoesNotForgetThePlaysTakenForAdverts) {
  PlayerData data = Copy(5, 2);
  // Negative values are plays taken for adverts, so a load must not raise them to 0 as it does
  // with hearts.
  data.gamePlayData.miniGameCount = -6;
  Player().Load(data);
  EXPECT_EQ(GamePlay().miniGameCount, -6);
}

// The fixture is a save in the form of version 10801. It must go on loading, with every key and value kept.
TEST(SavedForm, AnEarlierSaveReadsAndWritesBackKeyForKey) {
  ASSERT_TRUE(SpecDataManager::LoadBuiltIn());
  const auto saved = nlohmann::ordered_json::parse(std::ifstream(FIXTURES_DIR "/saves/10801.json"));
  PlayerData data = FromJson<PlayerData>(saved.dump()).value();
  data.Initialize();
  const auto written = nlohmann::ordered_json::parse(ToJson(data));
  // Goes through the keys of the old save, so newer keys may be added to the written form. Objects
  // inside a value are compared with their order of keys.
  for (const auto& [key, value] : saved.items()) EXPECT_EQ(written.at(key), value) << key;
}

}  // namespace
