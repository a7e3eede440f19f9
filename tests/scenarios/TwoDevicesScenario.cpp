#include <fstream>

#include "backend/Store.h"
#include "core/GameMain.h"
#include "shop/catalogue/LineItem.h"
#include "support/Scenario.h"
#include "support/ServerProcess.h"
#include "ui/popup/PopupManager.h"

namespace {

// One player on two devices at once, against a tibblefold-server of its own. This game is the first device.
class TwoDevicesScenario : public Scenario {
 protected:
  void SetUp() override { options.game.server = server.emplace(Database()).BaseUrl(); }

  std::filesystem::path Database() const { return serverFolder.path() / "server.db"; }

  std::optional<PlayerData> ServerCopy() const {
    const auto json = backend::Store(Database()).Save(PlayerDataManager::UID);
    return json ? FromJson<PlayerData>(*json) : std::nullopt;
  }

  void StartOnServer(const SavedGame::Edit& edit) {
    StartPlaying(edit);
    GameMain::Save(true);
    Until([&] { return ServerCopy().has_value(); });
  }

  void SendGift(int jewels) const {
    ASSERT_TRUE(ServerProcess::Command({"post", "--db", Database(), "--uid", std::to_string(PlayerDataManager::UID),
                                        "--item", "gem", "--amount", std::to_string(jewels)}));
  }

  // The second device plays the script to its end, while this game stands still: a game on a profile of its own that
  // has this one's device id, as a copy of the profile on another machine would.
  void PlayOnSecondDevice(const std::string& script) {
    const std::filesystem::path second = secondFolder.path() / "profile";
    std::filesystem::create_directories(second);
    std::filesystem::copy_file(profile() / "device-id", second / "device-id",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(secondFolder.path() / "script") << script;
    const std::string command =
        fmt::format("'{}' --profile '{}' --server '{}' --language en '{}' >/dev/null 2>&1", DRIVE_PROGRAM,
                    second.string(), server->BaseUrl(), (secondFolder.path() / "script").string());
    ASSERT_EQ(std::system(command.c_str()), 0) << script;
  }

  static constexpr const char* kClaimFirstPost = R"(onboard
tap buttonPost
tap PopupPostbox/buttonGetReward
tap PopupReward/buttonConfirm
)";

  TemporaryFolder serverFolder;
  TemporaryFolder secondFolder;
  std::optional<ServerProcess> server;
};

// The first plays on for longer than the second did, so its play is kept, with what the second received.
TEST_F(TwoDevicesScenario, AGiftClaimedOnTheSecondIsKeptWhenTheFirstPlaysOn) {
  StartOnServer(SavedGame::Undisturbed);
  const int64_t jewels = Player().Jewel();
  SendGift(500);
  PlayOnSecondDevice(std::string(kClaimFirstPost) + "wait 2\n");
  ASSERT_EQ(ServerCopy()->jewel, jewels + 500);

  // The first device's next server save is refused, since the second has signed in since.
  Until([&] { return Player().Jewel() == jewels + 500; }, 130);
  EXPECT_EQ(TimesAlerted("save_opened_elsewhere", 1), 0);
  Player().AddCurrency(CurrencyType::Jewel, 1);
  Wait(1);
  EXPECT_EQ(ServerCopy()->jewel, jewels + 501);
}

// The second signed in last, and a gift waits for the first.
TEST_F(TwoDevicesScenario, ThePostboxOfTheFirstListsTheGiftAfterTheSecondSignedIn) {
  StartOnServer(SavedGame::Undisturbed);
  PlayOnSecondDevice("onboard\nwait 1\n");
  SendGift(500);
  Tap("buttonPost");
  Until("PopupPostbox/buttonGetReward");
  const int64_t jewels = Player().Jewel();
  Tap("PopupPostbox/buttonGetReward");
  Until([&] { return Player().Jewel() == jewels + 500; });
}

// The second device plays for longer, and this one goes on from its copy while a card of one of the player's things
// is open; under the sanitizers nothing reads the copy that is gone.
class ReplacedUnderAWindow : public TwoDevicesScenario, public testing::WithParamInterface<std::string> {};

TEST_P(ReplacedUnderAWindow, TheCardCloses) {
  StartOnServer([](PlayerData& player) {
    SavedGame::Rich(player);
    player.staffDatas.emplace_back(2, DateTime(2026, 7, 1)).level = 1;
    player.toolDatas.push_back({.id = 2, .level = 1});
  });
  PlayOnSecondDevice("onboard\nwait 200\n");
  const PlayerData second = ServerCopy().value();

  const std::string& key = GetParam();
  Tap("buttonOrder");
  Tap(fmt::format("PopupOrder/tabs/tab{}", key.starts_with("tool") ? 1 : 2));
  if (!Shown("PopupOrder/" + key)) Tap(fmt::format("group_{}/buttonFold", LineItem::Find(key)->Id()));
  Wait(0.3);
  Tap("PopupOrder/" + key);
  ASSERT_TRUE(Shown("PopupItemDetail"));

  GameMain::Save(true);
  EXPECT_EQ(TimesAlerted("save_opened_elsewhere", 3), 1);
  EXPECT_FALSE(PopupManager::IsOpened(Popup::Type::OrderDetail));
  EXPECT_GE(GamePlay().playTime, second.gamePlayData.playTime);
  Tap("PopupOrder/" + key);
  Wait(2);
}

INSTANTIATE_TEST_SUITE_P(, ReplacedUnderAWindow, testing::Values("staff_2", "tool_2"));

}  // namespace
