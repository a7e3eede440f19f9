/*
 * Checks what the game exchanges with the world outside it: its server, the mail and store links,
 * the share sheet, the log and the files it writes. OnlineScenario runs a real server process on a
 * database in a temporary folder, which the tests also change as its operator, while
 * ScriptedScenario feeds the game fixed replies, malformed ones among them. Tests of the first
 * kind start the game themselves, so that posts, coupons or balance data can be in place
 * beforehand. Tests of the second kind find it already started.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/Store.h"
#include "cats/CustomerSpawner.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/StoredRecord.h"
#include "data/spec/SpecDataManager.h"
#include "drive/GameState.h"
#include "drive/Sight.h"
#include "engine/base/Assets.h"
#include "engine/platform/Device.h"
#include "engine/storage/Profile.h"
#include "server/NetRequests.h"
#include "server/NetworkManager.h"
#include "services/AdNetworkManager.h"
#include "services/Analytics.h"
#include "services/sharing/ShareSheet.h"
#include "shop/catalogue/LineItem.h"
#include "support/Scenario.h"
#include "support/ScriptedServer.h"
#include "support/ServerProcess.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"

namespace {

// A file that cannot be opened gives an empty string, so whoever compares two contents must also
// check that there are some.
std::string ContentOf(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), {}};
}

class ServicesScenario : public Scenario {
 protected:
  // Expects the settings window to be open, since the coupon button is there. The wait gives the
  // server's reply time to arrive.
  void Redeem(std::string code) {
    Tap("buttonCoupon");
    Tap("popupRedeem/inputField");
    Type(std::move(code));
    Tap("popupRedeem/buttonConfirm");
    Wait(0.3);
  }

  // The path names no row, so it meets the first one. A claimed post leaves the list, and repeated
  // calls work their way down it.
  void ClaimFirstPost() {
    Tap("PopupPostbox/buttonGetReward");
    AcceptReward();
    Wait(0.3);
  }
};

// Against a tibblefold-server of its own, and its operator.
class OnlineScenario : public ServicesScenario {
 protected:
  // Only starts the server and leaves the start of the game to the test. Calling it again puts a
  // new process in place of the old one.
  void SetUp() override { options.game.server = server.emplace(folder.path() / "server.db").BaseUrl(); }

  // Works on the database file that the server uses, so the changes need no request to the server
  // and can be made while it runs.
  void Operate(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--db", folder.path() / "server.db"});
    ASSERT_TRUE(ServerProcess::Command(arguments));
  }

  void SetName(std::string name) {
    PopupManager::OpenPopup(Popup::Type::Nickname);
    Tap("nicknameInputField");
    Type(std::move(name));
    Tap("buttonSetName");
    Wait(0.5);
  }

  std::string NameOnServer() {
    std::optional<std::string> name;
    // The callback writes to a local variable, so the function must not return before the reply
    // has come. A player without a name gives an empty string.
    NetRequestGetNickname::Post([&](const auto& reply) { name = reply.value().nickname; }, PlayerDataManager::UID);
    Until([&] { return name.has_value(); });
    return *name;
  }

  // Declared before the server and so destroyed after it: the process ends while the folder with
  // its database still exists.
  TemporaryFolder folder;
  std::optional<ServerProcess> server;
};

// Against a server that says what the real one never would.
class ScriptedScenario : public ServicesScenario {
 protected:
  void SetUp() override {
    // The start of the game asks for these itself, so the answers must be in place before
    // StartPlaying.
    scripted.Answer("spec/getSpecVersion", R"({"spec_version":[{"spec_key":"all","version":1}]})");
    scripted.Answer("login", R"({"token":"t","uid":5,"timeStamp":1782907200000})");
    scripted.Answer("data/getUserData", "{}");
    options.game.server = GameConfiguration::GlobalSetting::URL;
    StartPlaying(SavedGame::Undisturbed);
  }

  ScriptedServer scripted;
};

TEST_F(OnlineScenario, AnOperatorsPostsAreBadgedListedClaimedAndGone) {
  // This first start makes the player known to the server, as uid 1, to whom the posts are then
  // addressed.
  Earlier([&] { StartPlaying(SavedGame::Undisturbed); });
  // The texts hold markup, a placeholder and a format sign, all of which must reach the screen as
  // plain characters.
  Operate({"post", "--uid", "1", "--item", "gem", "--amount", "1200", "--title", "<b>{0}</b> & co", "--content",
           "<color=#f00>%s"});
  for (const char* item : {"heart", "foot", "clam"}) Operate({"post", "--uid", "1", "--item", item, "--amount", "7"});
  StartAgain();
  Until([] { return NotificationView::IsEnabled("post"); });
  // A copy, which the claims below do not change.
  const PlayerData before = Player().playerData;

  Tap("buttonPost");
  // The fourth row stands for the whole list having arrived.
  Until("post[3]");
  EXPECT_EQ(TextOf("post[0]/title"), "<b>{0}</b> & co");
  EXPECT_EQ(TextOf("post[0]/amount"), "x1,200");
  for (const char* label : {"title", "content"}) {
    EXPECT_FALSE(
        PopupManager::GetPopup(Popup::Type::Postbox)->node().Find("post")->Find(label)->Get<Text>()->style().rich);
  }
  // A post sent without a title gets one that fits its item.
  EXPECT_EQ(TextOf("post[1]/title"), "A bundle of hearts");
  for (int left = 4; left > 0; --left) ClaimFirstPost();

  EXPECT_TRUE(Shown("showOnEmpty"));
  EXPECT_FALSE(NotificationView::IsEnabled("post"));
  EXPECT_EQ(Player().Jewel(), before.jewel + 1200);
  EXPECT_EQ(Player().Heart(), before.heart + 7);
  // Hearts from a post add to the balance but not to the hearts counted as earned.
  EXPECT_EQ(Player().AccumulatedHeart(), before.gamePlayData.cumulativeHeartAcquisition);
  EXPECT_EQ(Player().FootPrint(), before.footPrint + 7);
  EXPECT_EQ(Player().Clam(), before.clam + 7);
}

TEST_F(OnlineScenario, AClaimedPostOfTheSaveLeavesIt) {
  StartPlaying([](PlayerData& player) {
    SavedGame::Undisturbed(player);
    // This post comes with the save and not from the server, so claiming it must also take it out
    // of the save, or it would pay again after the next start.
    player.localPostDatas.push_back({.pid = 900, .item_id = ePostId::Clam, .amount = 5});
  });
  GameMain::Save(true);
  Tap("buttonPost");
  ClaimFirstPost();
  EXPECT_EQ(Player().Clam(), 5);
  EXPECT_TRUE(Player().GetLocalPosts().empty());
  EXPECT_TRUE(Shown("showOnEmpty"));
}

TEST_F(OnlineScenario, ACouponPaysOnce) {
  Operate({"coupon", "--code", "MEOW", "--jewels", "30"});
  StartPlaying(SavedGame::Undisturbed);
  const int64_t before = Player().Jewel();
  Tap("buttonSettings");
  Redeem("MEOW");
  EXPECT_EQ(TextOf("PopupReward/content"), "You got 30 jewels!");
  AcceptReward();
  // The server remembers who has used the code, so the second try ends in an alert and the sum
  // stays at one payment of 30.
  Redeem("MEOW");
  EXPECT_EQ(Hud().Alert(), ToLocalizedString("failed_to_redeem"));
  EXPECT_EQ(Player().Jewel(), before + 30);
}

TEST_F(OnlineScenario, ANicknameIsSetAndATakenOneRefused) {
  Earlier([&] {
    StartPlaying(SavedGame::Undisturbed);
    SetName("Mog");
    EXPECT_EQ(NameOnServer(), "Mog");
  });
  // Another player, on another device.
  for (const auto& file : std::filesystem::directory_iterator(profile())) std::filesystem::remove_all(file);
  StartPlaying(SavedGame::Undisturbed);
  SetName("Mog");
  EXPECT_EQ(NameOnServer(), "");
  // The refused name is still in the field, and typing adds to it: "Mog" and "gy" make "Moggy".
  SetName("gy");
  EXPECT_EQ(NameOnServer(), "Moggy");
}

TEST_F(OnlineScenario, NewerBalanceDataIsDownloadedOnceAndUsed) {
  GameSpec spec = StoredRecord::Read<GameSpec>(Assets::Read("local_spec")).value();
  // Replaced by a value that the assertions can tell from the built-in one.
  std::ranges::find(spec.spec_option, "SOCIAL_SHARE_REWARD", &OptionSpecData::option_key)->option_value = 321;
  // A quest without an id is left out, and does not stop the start.
  spec.spec_quest.push_back({.key = "daily_playtime"});
  const auto publish = [&] {
    std::ofstream(folder.path() / "balance.json") << ToJson(spec);
    // One above the version built into the game, so that the server's copy counts as newer.
    Operate({"balance", "--version", std::to_string(GameConfiguration::LocalSpecVersion + 1),
             folder.path() / "balance.json"});
  };
  publish();
  Earlier([&] {
    StartPlaying(SavedGame::Undisturbed);
    EXPECT_EQ(OptionInt("SOCIAL_SHARE_REWARD"), 321);
  });

  // A second download would now bring another value under the same version.
  server.reset();
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(file);
  SetUp();
  std::ranges::find(spec.spec_option, "SOCIAL_SHARE_REWARD", &OptionSpecData::option_key)->option_value = 1;
  publish();
  StartAgain();
  EXPECT_EQ(OptionInt("SOCIAL_SHARE_REWARD"), 321);
}

TEST_F(OnlineScenario, RowsThatThisVersionCannotDrawAreLeftOutOfPlay) {
  GameSpec spec = StoredRecord::Read<GameSpec>(Assets::Read("local_spec")).value();
  // So large that the two unknown rows would almost surely be drawn within the minute of play
  // below, if they were in play at all.
  constexpr int kWeight = 1'000'000;
  ToolSpecData toy = spec.spec_tool.front();
  toy.id = 99;
  toy.probability = kWeight;
  spec.spec_tool.push_back(toy);
  CustomerSpecData cat = *std::ranges::find(spec.spec_customer, "cat_1", &CustomerSpecData::id);
  cat.id = "cat_99";
  cat.probability = kWeight;
  spec.spec_customer.push_back(cat);
  // The new rows get their texts, so that a missing name cannot be what keeps them out.
  for (const char* key : {"tool_name_99", "tool_desc_99", "customer_name_cat_99", "customer_desc_cat_99"}) {
    spec.spec_localizing.push_back({.key = key, .en = key});
  }
  std::ofstream(folder.path() / "balance.json") << ToJson(spec);
  Operate({"balance", "--version", std::to_string(GameConfiguration::LocalSpecVersion + 1),
           folder.path() / "balance.json"});

  StartPlaying(SavedGame::Undisturbed);
  // Shows that the new balance data was loaded. Without this the absence of the rows below could
  // simply mean that the download had failed.
  ASSERT_NE(SpecDataManager::GetToolSpec(99), nullptr);
  Wait(60);
  const auto holds = [](const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); };
  EXPECT_TRUE(holds(CustomerSpawner::OrderableToolIds, 1));
  EXPECT_FALSE(holds(CustomerSpawner::OrderableToolIds, 99));
  // The check for cat 1 matters as well: an empty list would pass the check for 99 alone.
  EXPECT_TRUE(holds(CustomerSpawner::SpawnAbleCatIdsDictionary["none"], 1));
  EXPECT_FALSE(holds(CustomerSpawner::SpawnAbleCatIdsDictionary["none"], 99));
  PopupManager::OpenPopup(Popup::Type::Order);
  Wait(0.5);
  EXPECT_NE(LineItem::Find("tool_1"), nullptr);
  EXPECT_EQ(LineItem::Find("tool_99"), nullptr);
}

TEST_F(OnlineScenario, BalanceDataThatTheGameRefusesLeavesTheCopyFromBeforeInUse) {
  GameSpec spec = StoredRecord::Read<GameSpec>(Assets::Read("local_spec")).value();
  // A reference into spec, so each later assignment changes what is published next. The built-in
  // value has to be copied before the first of them.
  auto& reward = std::ranges::find(spec.spec_option, "SOCIAL_SHARE_REWARD", &OptionSpecData::option_key)->option_value;
  const int builtIn = static_cast<int>(reward);
  // Put straight into the server's database, past the operator's tool: an option is listed twice.
  const auto publishRefused = [&](int version) {
    // The extra option goes into a copy, and spec itself stays fit to be published.
    GameSpec refused = spec;
    refused.spec_option.push_back(refused.spec_option.front());
    backend::Store(folder.path() / "server.db").TryPublishBalance(version, ToJson(refused));
  };
  reward = 321;

  publishRefused(GameConfiguration::LocalSpecVersion + 1);
  Earlier([&] {
    StartPlaying(SavedGame::Rich);
    EXPECT_EQ(OptionInt("SOCIAL_SHARE_REWARD"), builtIn);
  });
  std::ofstream(folder.path() / "balance.json") << ToJson(spec);
  Operate({"balance", "--version", std::to_string(GameConfiguration::LocalSpecVersion + 2),
           folder.path() / "balance.json"});
  // The version in between is accepted. It becomes the copy that the third, refused one must leave
  // in use: 321, neither the built-in value nor 654.
  Earlier([&] {
    StartAgain();
    EXPECT_EQ(OptionInt("SOCIAL_SHARE_REWARD"), 321);
    Player().AddCurrency(CurrencyType::Jewel, 3);
  });
  reward = 654;
  publishRefused(GameConfiguration::LocalSpecVersion + 3);
  StartAgain();
  EXPECT_EQ(OptionInt("SOCIAL_SHARE_REWARD"), 321);
  // The 50,000 jewels of the rich save and the 3 added before the restart: refused balance data
  // does not cost the player any progress.
  EXPECT_EQ(Player().Jewel(), 50'003);
}

TEST_F(OnlineScenario, AStoppedServerEndsInTheErrorWindowWithTheSaveIntact) {
  StartPlaying(SavedGame::Rich);
  server.reset();
  Player().AddCurrency(CurrencyType::Jewel, 3);
  Until("popupNetworkError", 60);
  // The back key does not get past the error window, and the interface under it stays out of
  // reach.
  Back();
  EXPECT_FALSE(CanTap("buttonSettings"));
  Tap("popupNetworkError/buttonQuit");
  EXPECT_TRUE(Loop::Quitting());
  // Read straight from the stored preferences, which must hold the 3 jewels added after the server
  // had stopped.
  EXPECT_EQ(StoredRecord::Read<PlayerData>(Preferences::GetString("playerdata")).value().jewel, 50'003);
}

TEST_F(OnlineScenario, AGuestWhoSignsInKeepsTheirProgress) {
  Earlier([&] {
    StartPlaying(SavedGame::Rich);
    Player().AddCurrency(CurrencyType::Jewel, 3);
    Tap("buttonSettings");
    Tap("googleLoginButton");
    // Signing in ends this run of the game, and the account is chosen on the title screen of the
    // next one.
    Tap("quitButton");
    EXPECT_TRUE(Loop::Quitting());
  });
  // StartPlaying is not used here, because the title waits for the account button before play can
  // begin.
  Start();
  Until("buttonAccount");
  Tap("buttonAccount");
  driver().UntilPlaying();
  // Still the guest's number, so the account was joined to the same player and no second one was
  // made.
  EXPECT_EQ(PlayerDataManager::UID, 1);
  EXPECT_EQ(Player().Jewel(), 50'003);
  Tap("buttonSettings");
  Until("buttonCoupon");
  EXPECT_FALSE(Shown("googleLoginButton"));
}

TEST_F(ScriptedScenario, OnlyAPositiveNumberOfJewelsInTheFirstRewardIsPaid) {
  // Each reply holds this reward first and 50 jewels second, and the second is never paid. A first
  // reward of another kind pays nothing and raises no alert, while a fraction or a negative number
  // of jewels does raise one.
  const struct {
    const char *type, *amount;
    int paid;
    bool alert;
  } cases[] = {
      {"heart", "30", 0, false}, {"jewel", "2.5", 0, true}, {"jewel", "-4", 0, true}, {"jewel", "30", 30, false}};
  Tap("buttonSettings");
  for (const auto& [type, amount, paid, alert] : cases) {
    SCOPED_TRACE(amount);
    // The doubled braces come out of fmt::format as single ones.
    scripted.Answer("cs/preOrder", fmt::format(R"({{"data":[{{"reward_type":"{}","reward_amount":"{}"}},
                                               {{"reward_type":"jewel","reward_amount":"50"}}]}})",
                                               type, amount));
    const int64_t before = Player().Jewel();
    // The code does not matter, since the scripted reply is the same for any.
    Redeem("");
    EXPECT_EQ(Player().Jewel(), before + paid);
    EXPECT_EQ(!Hud().Alert().empty(), alert);
    // Lets the alert go away, or the next case would read it as its own.
    Wait(4);
  }
}

TEST_F(ScriptedScenario, AClaimThatFailsPaysNothingAndCanBeTriedAgain) {
  // The first post is sound. The others have a negative amount and a date gone by, an unknown item
  // with an enormous date, and a fraction for an amount, and all four must still be listed.
  scripted.Answer("post/get", R"({"data":[{"pid":1,"item_id":4,"amount":9,"expire_date":1783036800000},
                                          {"pid":2,"item_id":4,"amount":-9,"expire_date":1782864000000},
                                          {"pid":3,"item_id":77,"amount":1,"expire_date":1e300},
                                          {"pid":4,"item_id":4,"amount":2.5,"expire_date":1783036800000}]})");
  Tap("buttonPost");
  Until("post[3]");
  // The date lies 129,600,000 ms after the timestamp of the sign-in. That is 36 hours, of which
  // one whole day is shown. The next post ran out 12 hours before it and shows 0, not a negative
  // number.
  EXPECT_EQ(TextOf("post[0]/expriationDate"), "Days left: 1");
  EXPECT_EQ(TextOf("post[1]/expriationDate"), "Days left: 0");
  // Returns all the clams owned after the try, so 0 means that nothing has been paid up to then.
  const auto claim = [&](const char* row, const char* reply) {
    scripted.Answer("post/claim", reply);
    Tap(fmt::format("{}/buttonGetReward", row));
    Wait(6);
    return Player().Clam();
  };
  EXPECT_EQ(claim("post[0]", ""), 0);
  // A reply that names another post does not count as a claim of this one.
  EXPECT_EQ(claim("post[0]", R"({"pid":8})"), 0);
  EXPECT_EQ(claim("post[1]", R"({"pid":2})"), 0);
  EXPECT_EQ(claim("post[3]", R"({"pid":4})"), 0);
  // The same row is still there after two failures, and now pays its 9.
  EXPECT_EQ(claim("post[0]", R"({"pid":1})"), 9);
}

TEST_F(ScriptedScenario, ThePostIsFetchedAgainOnlyAfterTenSeconds) {
  // A list that fails to come is asked for once more, with a fresh sign-in.
  scripted.Answer("post/get", R"({"data":[]})");
  const auto fetchesOfAVisit = [&] {
    // Counted anew for each visit, so that earlier requests do not matter.
    const size_t before = scripted.Requests("post/get").size();
    Tap("buttonPost");
    Tap("PopupPostbox/buttonClose");
    return scripted.Requests("post/get").size() - before;
  };
  Wait(1);
  EXPECT_EQ(fetchesOfAVisit(), 1);
  // Comes right after the first visit, so the window makes do with the list it has.
  EXPECT_EQ(fetchesOfAVisit(), 0);
  Wait(70);
  EXPECT_EQ(fetchesOfAVisit(), 1);
}

TEST_F(ServicesScenario, SettingsAreStoredAndTheMailIsEscaped) {
  StartPlaying(SavedGame::Undisturbed);
  Tap("buttonSettings");
  Tap("buttonCoupon");
  Back();
  Tap("buttonSettings");
  Tap("pushButton");
  EXPECT_TRUE(Player().PushOff());
  EXPECT_EQ(TextOf("pushButton"), "Off");
  // A tap lands in the middle of the slider and sets it to about half. The other volume must stay
  // as it was.
  Tap("bgmVolume");
  EXPECT_NEAR(Player().BGM(), 0.5, 0.05);
  EXPECT_EQ(Player().SFX(), 1);

  Tap("buttonEmail");
  const std::string& mail = driver().openedLinks().at(0);
  // Spaces, colons and line breaks must be percent-encoded, as %20, %3A and %0A, for the link to
  // carry them whole.
  EXPECT_TRUE(mail.starts_with(
      "mailto:support@example.org?subject=Tibblefold%20Contact&body=Content%20%3A%20%0A%0A%0A%0ADevice"));
  EXPECT_TRUE(mail.ends_with("%0AId%20%3A%201%0ALanguage%20%3AEnglish%0A"));
}

// The device's identifier is the guest's key, and the token a session's: only the game's server may learn them.
TEST_F(ServicesScenario, NoKeyLeavesTheDeviceButForItsServer) {
  // Begins before the start of the game, so that what is logged while signing in is searched too.
  testing::internal::CaptureStderr();
  StartPlaying(SavedGame::Undisturbed);
  std::string shown;
  // Adds the texts on screen at this moment. It is called with the settings open and again under
  // the share sheet.
  const auto look = [&] {
    for (const Sight::Entry& entry : Sight().Entries()) shown += entry.text + '\n';
  };
  Tap("buttonSettings");
  look();
  Tap("buttonEmail");
  Back();
  Tap("buttonScreenShot");
  Until("ShareSheet/photo");
  look();
  Back();
  Wait(1);

  const std::string mail = driver().openedLinks().at(0);
  EXPECT_THAT(Device::Fingerprint(), testing::MatchesRegex("[0-9a-f]{12}"));
  // The mail may carry the fingerprint, a short form by which a device can be told apart without
  // giving away its identifier.
  EXPECT_THAT(mail, testing::HasSubstr("%0ADevice%20Id%20%3A" + Device::Fingerprint() + "%0AGame"));
  const std::pair<const char*, std::string> kOutside[] = {
      {"the screen", shown},
      {"the mail", mail},
      {"the driver's state", GameState().dump()},
      {"the advertiser", AdNetworkManager::Instance().adNetwork.userId},
      {"analytics", ContentOf(Profile::Path(Analytics::kFileName))},
      {"the log", testing::internal::GetCapturedStderr()},
  };
  // An empty token would be found in any text and make the search below meaningless.
  ASSERT_FALSE(NetworkManager::Token.empty());
  for (const std::string& secret :
       {Device::UniqueIdentifier(), NetworkManager::Token, GameConfiguration::GlobalSetting::DataPassword}) {
    for (const auto& [where, text] : kOutside) {
      // Only the first 12 characters are looked for, the length of the fingerprint, so a secret
      // that was cut short is found as well.
      EXPECT_EQ(text.find(secret.substr(0, Device::Fingerprint().size())), std::string::npos) << where;
    }
  }
}

TEST_F(ServicesScenario, RatingOpensTheStoreAndTheBackKeyOffersTheExit) {
  StartPlaying(SavedGame::Undisturbed);
  PopupManager::OpenPopup(Popup::Type::Ratings);
  Tap("PopupRatings/buttonPositive");
  Back();
  // This button belongs to the exit window that the back key has just opened.
  Tap("buttonCrossPromotion");
  using namespace GameConfiguration::GlobalSetting;
  EXPECT_EQ(driver().openedLinks(), (std::vector{StoreURL, OtherGameURL}));
  Tap("PopupExitGame/buttonPositive");
  EXPECT_TRUE(Loop::Quitting());
}

TEST_F(ServicesScenario, TheSharedPictureIsTheWorldAlone) {
  StartPlaying(SavedGame::Undisturbed);
  // Puts something of the interface on the screen that would show if the picture included it.
  GameUIManager::ShowAlert("Not in the picture");
  Tap("buttonScreenShot");
  Until("ShareSheet/photo");
  EXPECT_FALSE(Shown("buttonSettings"));
  Back();
  EXPECT_TRUE(CanTap("buttonSettings"));
  EXPECT_FALSE(PopupManager::IsAnyOpened());

  // Within one frame, so that the two pictures can be compared.
  ShareSheet::ShareScreen({}, [](const ShareSheet::Result&) {});
  // With the canvases off only the world is drawn, in the same frame as the shared picture, so
  // nothing in it has moved.
  for (Canvas* canvas : Scene::Root().GetAll<Canvas>()) canvas->SetEnabled(false);
  Shot(profile() / "world.png");
  const std::string shared = ContentOf(Profile::CacheFolder() / "shared img.png");
  // Also rules out an empty file, which could equal another empty one.
  EXPECT_TRUE(shared.starts_with("\x89PNG"));
  // Compared inside EXPECT_TRUE, so that a failure does not print two whole pictures.
  EXPECT_TRUE(shared == ContentOf(profile() / "world.png"));
}

TEST_F(ServicesScenario, TheShareSheetCountsAsAnOpenWindow) {
  StartPlaying(SavedGame::Undisturbed);
  Tap("buttonScreenShot");
  Until("ShareSheet/photo");
  EXPECT_TRUE(PopupManager::IsAnyOpened());
  // A dialogue asked for while the sheet is up has to wait, and opens once the sheet is cancelled.
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, "foot_tutorial");
  Wait(1);
  EXPECT_FALSE(PopupManager::IsOpened(Popup::Type::Dialogue)) << "a dialogue opened under the share sheet";
  Tap("ShareSheet/buttonCancel");
  Until([] { return PopupManager::IsOpened(Popup::Type::Dialogue); });

  // What closes every window takes the sheet away too.
  while (PopupManager::IsAnyOpened()) PopupManager::CloseLatest(true);
  Tap("buttonScreenShot");
  Until("ShareSheet/photo");
  // A single call takes the sheet away and brings the interface back, just as its own cancel
  // button would.
  PopupManager::CloseLatest(true);
  Wait(0.2);
  EXPECT_FALSE(PopupManager::IsAnyOpened());
  EXPECT_TRUE(CanTap("buttonSettings"));
}

TEST_F(ServicesScenario, APictureThatCannotBeWrittenBringsTheInterfaceBack) {
  StartPlaying(SavedGame::Undisturbed);
  // A folder under the name of the picture makes writing the file fail.
  std::filesystem::create_directories(Profile::CacheFolder() / "shared img.png");
  Tap("buttonScreenShot");
  Wait(0.2);
  EXPECT_EQ(Hud().Alert(), ToLocalizedString("share_failed"));
  EXPECT_TRUE(CanTap("buttonSettings"));
}

TEST_F(ServicesScenario, ASocialRowPaysOnceAndOnlyForARealShare) {
  StartPlaying(SavedGame::Undisturbed);
  const int64_t before = Player().Jewel();
  Tap("buttonShop");
  Tap("PopupShop/tab1");
  Tap("social_instagram/buttonShare");
  Tap("ShareSheet/buttonCancel");
  EXPECT_EQ(Player().Jewel(), before);
  // The link was opened although the share was cancelled, so an opened link alone does not pay.
  EXPECT_EQ(driver().openedLinks().size(), 1);

  Tap("social_line/buttonShare");
  Tap("ShareSheet/buttonShare");
  AcceptReward();
  EXPECT_EQ(Player().Jewel(), before + OptionInt("SOCIAL_SHARE_REWARD"));
  EXPECT_TRUE(GamePlay().socialSharedLine);
  const Node& shop = PopupManager::GetPopup(Popup::Type::Shop)->node();
  // The second row leaves the list as well, though it was not shared here.
  for (const char* row : {"social_line", "social_band"}) EXPECT_FALSE(shop.Find(row)->ActiveSelf()) << row;
}

}  // namespace
