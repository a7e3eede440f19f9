/*
 * Runs the start of the game from the prologue to play, against a server that works, is lost, or
 * answers wrongly. Tests that need real accounts or a published balance use a ServerProcess on a
 * database in a temporary folder; those that need exact answers or failures use a ScriptedServer.
 * Options, such as the server's address and the preferences to prepare, are set before Start,
 * which then works with them. The wrong-server fixtures build on StartUpScenario and run one
 * scenario over a table of failures.
 */
#include "backend/Store.h"
#include "core/GameMain.h"
#include "data/StoredRecord.h"
#include "data/spec/GameSpec.h"
#include "engine/base/Assets.h"
#include "engine/net/Http.h"
#include "server/NetworkManager.h"
#include "services/AdNetworkManager.h"
#include "support/Scenario.h"
#include "support/ScriptedServer.h"
#include "support/ServerProcess.h"

namespace {

// The least a start needs to get past its version check: a list with one entry, version 1 for all.
constexpr const char* kBuiltInVersion = R"({"spec_version":[{"spec_key":"all","version":1}]})";
// The uid of 5 is what the tests look for to know that this answer was taken.
constexpr const char* kLogin = R"({"token":"t","uid":5,"timeStamp":1782907200000})";
constexpr const char* kSignInPage = "<!DOCTYPE html><html><body><h1>Welcome to the Grand Hotel</h1></body></html>";

class StartUpScenario : public Scenario {
 protected:
  // The same file for each server a test starts, so accounts outlive a server that is stopped and
  // replaced.
  std::filesystem::path Database() const { return serverFolder.path() / "server.db"; }

  // Has to come before Start, as it puts the address of the new process into the options.
  void UseSeparateServer() { options.game.server = server.emplace(Database()).BaseUrl(); }

  // Publishes the built-in spec with one option changed, numbered one above the local version so
  // that it counts as newer.
  void PublishRequiredVersion(float version) {
    GameSpec spec = StoredRecord::Read<GameSpec>(Assets::Read("local_spec")).value();
    std::ranges::find(spec.spec_option, "FORCE_UPDATE_VERSION", &OptionSpecData::option_key)->option_value = version;
    backend::Store(Database()).TryPublishBalance(GameConfiguration::LocalSpecVersion + 1, ToJson(spec));
  }

  // With the prologue marked as seen, the start goes on without its five pages.
  void StartPastPrologue() {
    options.prepare = [] { Preferences::SetInt("prologue", 1); };
    Start();
  }

  void Fill(std::string_view field, std::string text) {
    Tap(field);
    Type(std::move(text));
  }

  // Declared before the server, so it is destroyed after it: the process is gone before its
  // database folder is.
  TemporaryFolder serverFolder;
  std::optional<ServerProcess> server;
};

TEST_F(StartUpScenario, AFirstRunGoesThroughPrologueLoginAndAgeGate) {
  Start();
  for (int page = 1; page <= 5; ++page) {
    Until(Format("prologue_{0}", page));
    // The prologue counts as seen only after its last page, so the mark must still be 0 on each of
    // the five.
    EXPECT_EQ(Preferences::GetInt("prologue"), 0);
    Tap("FirstLoad/buttonNext");
  }
  Until("buttonGuest");
  EXPECT_EQ(TextOf("versionText"), "version 10801");
  EXPECT_EQ(PlayerDataManager::UID, 0);
  Tap("buttonGuest");

  Until("inputYear");
  EXPECT_EQ(Preferences::GetString("last_login_method"), "guest");
  Tap("buttonPrivacy");
  EXPECT_EQ(driver().openedLinks(), std::vector{GameConfiguration::GlobalSetting::PrivacyURL});
  Fill("inputYear", "2012");
  Fill("inputMonth", "12");
  // Year and month alone must not pass the gate; the second tap, with the day filled in, does.
  Tap("PopupAge/buttonConfirm");
  Wait(1);
  EXPECT_FALSE(PlayerDataManager::Initialized) << "without a day";
  Fill("inputDay", "31");
  Tap("PopupAge/buttonConfirm");

  UntilGone("FirstLoad");
  EXPECT_TRUE(GameMain::initialized && PlayerData::IsFirstLogin && AdNetworkManager::IsSdkInitialized());
  EXPECT_EQ(Preferences::GetInt("age"), 14);
  bool granted = false;
  // The reward has to be granted before this call returns, since it is checked with no wait in
  // between.
  AdNetworkManager::OnClickRewardAdButton("penguin", [&](bool rewarded) { granted = rewarded; });
  EXPECT_TRUE(granted);
  EXPECT_FALSE(AdNetworkManager::Instance().adNetwork.ageRestricted);
  Wait(3);
  EXPECT_FALSE(Preferences::HasKey("playerdata")) << "nothing is saved during the tutorial";
}

TEST_F(StartUpScenario, ASecondStartFindsTheSameAccountOnASeparateServerWithoutATap) {
  UseSeparateServer();
  Earlier([&] {
    Start();
    Until("prologue_1");
    Tap("FirstLoad/buttonNext");
    Wait(1);
    Tap("FirstLoad/buttonSkip");
    Until("buttonAccount");
    Tap("buttonAccount");
    driver().PassTitle();
    // Nothing is saved during the tutorial, so it has to be over before the save below.
    GamePlay().tutorialFinished = true;
    Player().playerData.jewel = 777;
    GameMain::Save(true);
    Wait(1);
    // With the local copy gone, the 777 jewels can only come back from the server. The wait before
    // it gives the save time to arrive there.
    Preferences::DeleteKey("playerdata");
  });
  StartAgain(10);
  EXPECT_EQ(Preferences::GetString("last_login_method"), "google");
  EXPECT_FALSE(PlayerData::IsFirstLogin);
  EXPECT_EQ(Player().Jewel(), 777);
}

TEST_F(StartUpScenario, AMethodWithoutASignInOffersTheButtons) {
  options.prepare = [] {
    SavedGame::Install([](PlayerData&) { Preferences::SetString("last_login_method", "facebook"); });
  };
  Start();
  Until("buttonGuest");
  EXPECT_FALSE(GameMain::initialized);
}

TEST_F(StartUpScenario, AFailedLoginWithAStoredMethodIsTriedAgain) {
  ScriptedServer scripted;
  // Only the version is answered, so the start gets as far as the login and fails there.
  scripted.Answer("spec/getSpecVersion", kBuiltInVersion);
  options.game.server = GameConfiguration::GlobalSetting::URL;
  options.prepare = [] { SavedGame::Install(); };
  Start();
  Until([&] { return scripted.Requests("login").size() >= 3; });
  // At the pace of the rest of the start.
  const size_t tries = scripted.Requests("login").size();
  Wait(10);
  // Four to six tries in 10 seconds is about one every two seconds: neither a flood nor a start
  // that has given up.
  EXPECT_THAT(scripted.Requests("login").size() - tries, testing::AllOf(testing::Ge(4), testing::Le(6)));
  scripted.Answer("login", kLogin);
  Until([] { return PlayerDataManager::UID == 5; });
}

TEST_F(StartUpScenario, ARequiredUpdateStopsBeforeTheLogin) {
  UseSeparateServer();
  PublishRequiredVersion(GameConfiguration::AppVersion + 1);
  StartPastPrologue();
  Until("popupForceUpdate");
  // Time for a login or an age gate to show up wrongly behind the panel.
  Wait(5);
  EXPECT_FALSE(Shown("buttonGuest") || Shown("inputYear") || PlayerDataManager::Initialized);
  Tap("popupForceUpdate/buttonQuit");
  EXPECT_TRUE(Loop::Quitting());
}

TEST_F(StartUpScenario, AServerLostAtTheAgeGateIsToldOverItUntilItIsBack) {
  UseSeparateServer();
  options.prepare = [] {
    Preferences::SetInt("prologue", 1);
    // A stored method logs in without a tap, which leads straight to the age gate.
    Preferences::SetString("last_login_method", "guest");
  };
  Start();
  Until("inputYear");
  // The server returns in the first round and stays away in the second, which leaves the panel up
  // for its quit button.
  for (bool back : {true, false}) {
    // Read before the reset destroys the server. The game keeps the address it started with, so
    // the replacement must listen on the same port.
    const int port = server->Port();
    server.reset();
    Until("popupNetworkLost");
    Wait(0.2);
    EXPECT_FALSE(CanTap("PopupAge/buttonConfirm") || CanTap("inputYear"));
    if (back) {
      server.emplace(Database(), port);
      UntilGone("popupNetworkLost");
      EXPECT_TRUE(CanTap("PopupAge/buttonConfirm"));
    }
  }
  Tap("popupNetworkLost/buttonQuit");
  EXPECT_TRUE(Loop::Quitting());
  EXPECT_EQ(Preferences::GetInt("age"), 0);
}

// A server that answers, but not as the game server: the sign-in page of a hotel's wifi, or one that fails every
// request in some way. The start goes on trying, and tells the player after a while.
struct WrongServer {
  const char* name;
  // The one request that is answered wrongly; the others get proper answers.
  std::string_view failedStep;
  const char* body;
  int status;
};

// Lets GoogleTest name the case in its messages instead of printing the bytes of the struct.
void PrintTo(const WrongServer& wrong, std::ostream* out) { *out << wrong.name; }

class WrongServerScenario : public StartUpScenario, public testing::WithParamInterface<WrongServer> {
 protected:
  // As far as the start needs it.
  void AnswerProperly() {
    scripted.Answer("spec/getSpecVersion", kBuiltInVersion);
    scripted.Answer("login", kLogin);
    scripted.Answer("data/getUserData", "{}");
  }

  ScriptedServer scripted;
};

TEST_P(WrongServerScenario, IsToldAfterAWhileAndTheStartGoesOnOnceItAnswers) {
  const WrongServer& wrong = GetParam();
  AnswerProperly();
  // Must follow AnswerProperly, as the later answer for a path replaces the earlier one. Calling
  // AnswerProperly again repairs the server in the same way.
  scripted.Answer(std::string(wrong.failedStep), wrong.body, wrong.status);
  options.game.server = GameConfiguration::GlobalSetting::URL;
  options.prepare = [] { SavedGame::Install(); };
  Start();
  Wait(20);
  EXPECT_FALSE(Shown("popupNetworkLost"));
  // The panel is due between 20 and 30 seconds after the start: a short hiccup is not reported, a
  // lasting failure is.
  Until("popupNetworkLost", 10);
  EXPECT_EQ(TextOf("popupNetworkLost/heading"), "No connection");

  AnswerProperly();
  UntilGone("popupNetworkLost");
  driver().UntilPlaying();
  EXPECT_EQ(PlayerDataManager::UID, 5);
}

// Three cases fail at the version check, one at the login and one when the save is fetched. The
// names become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(, WrongServerScenario,
                         testing::Values(WrongServer{"SignInPage", "spec/getSpecVersion", kSignInPage, 200},
                                         WrongServer{"EmptyAnswers", "spec/getSpecVersion", "", 200},
                                         WrongServer{"ServerErrors", "spec/getSpecVersion", "{}", 500},
                                         WrongServer{"RefusedLogins", "login", "", 401},
                                         WrongServer{"LostSaves", "data/getUserData", kSignInPage, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new player, who has tapped to play as a guest, hears of it in the same way; the game then tries the tap again.
class RefusedFirstLoginScenario : public WrongServerScenario {};

TEST_P(RefusedFirstLoginScenario, IsToldAfterAWhileAndTheTapIsTriedAgainOnceItAnswers) {
  const WrongServer& wrong = GetParam();
  AnswerProperly();
  scripted.Answer(std::string(wrong.failedStep), wrong.body, wrong.status);
  options.game.server = GameConfiguration::GlobalSetting::URL;
  StartPastPrologue();
  Until("buttonGuest");
  Tap("buttonGuest");
  Wait(20);
  EXPECT_FALSE(Shown("popupNetworkLost"));
  Until("popupNetworkLost", 10);

  AnswerProperly();
  UntilGone("popupNetworkLost");
  // The age gate follows without a second tap on the guest button.
  Until("inputYear");
  EXPECT_EQ(PlayerDataManager::UID, 5);
  EXPECT_EQ(Preferences::GetString("last_login_method"), "guest");
}

// A derived fixture does not take over the cases of its base, so it needs its own.
INSTANTIATE_TEST_SUITE_P(, RefusedFirstLoginScenario,
                         testing::Values(WrongServer{"ServerErrors", "login", "{}", 500},
                                         WrongServer{"SignInPage", "login", kSignInPage, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpScenario, AServerThatHoldsRequestsOpenIsToldBeforeTheyTimeOut) {
  ScriptedServer scripted;
  scripted.Hold("spec/getSpecVersion");
  options.game.server = GameConfiguration::GlobalSetting::URL;
  options.prepare = [] { SavedGame::Install(); };
  // The clock runs on while a request is open, as it does for a player.
  options.afterFrame = [] {};
  Start();
  // The timeout is in milliseconds, the wait in seconds. A timeout of 30,000 would give the panel
  // 29 seconds, so it cannot be the timeout that brings it up.
  Until("popupNetworkLost", Http::kTimeout.count() / 1000.0 - 1);
  EXPECT_EQ(TextOf("popupNetworkLost/heading"), "No connection");
}

TEST_F(StartUpScenario, AServerThatNeverAnswersShowsAWordedPanel) {
  UseSeparateServer();
  // The address stays in the options, but nothing listens there any more.
  server.reset();
  StartPastPrologue();
  Until("popupNetworkLost");
  Wait(0.2);
  EXPECT_EQ(TextOf("popupNetworkLost/heading"), "No connection");
  Tap("popupNetworkLost/buttonQuit");
  EXPECT_TRUE(Loop::Quitting());
}

}  // namespace
