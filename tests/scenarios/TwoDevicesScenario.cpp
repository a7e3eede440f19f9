#include <fstream>

#include "backend/Store.h"
#include "core/GameMain.h"
#include "support/Scenario.h"
#include "support/ServerProcess.h"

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

  // The second device plays the script to its end, while this game stands still: a game on a profile of its own that
  // has this one's device id, as a copy of the profile on another machine would.
  void PlayOnSecondDevice(const std::string& script) {
    const std::filesystem::path second = secondFolder.path() / "profile";
    std::filesystem::create_directory(second);
    std::filesystem::copy_file(profile() / "device-id", second / "device-id");
    std::ofstream(secondFolder.path() / "script") << script;
    const std::string command =
        fmt::format("'{}' --profile '{}' --server '{}' --language en '{}' >/dev/null 2>&1", DRIVE_PROGRAM,
                    second.string(), server->BaseUrl(), (secondFolder.path() / "script").string());
    ASSERT_EQ(std::system(command.c_str()), 0) << script;
  }

  TemporaryFolder serverFolder;
  TemporaryFolder secondFolder;
  std::optional<ServerProcess> server;
};

TEST_F(TwoDevicesScenario, AGiftClaimedOnTheSecondIsKeptWhenTheFirstPlaysOn) {
  StartPlaying(SavedGame::Undisturbed);
  GameMain::Save(true);
  Until([&] { return ServerCopy().has_value(); });
  const int64_t jewels = Player().Jewel();
  ASSERT_TRUE(ServerProcess::Command({"post", "--db", Database(), "--uid", std::to_string(PlayerDataManager::UID),
                                      "--item", "gem", "--amount", "500"}));

  PlayOnSecondDevice(R"(onboard
tap buttonPost
tap PopupPostbox/buttonGetReward
tap PopupReward/buttonConfirm
wait 2
)");
  ASSERT_EQ(ServerCopy()->jewel, jewels + 500);

  // The first device's next server save is refused, since the second has signed in since.
  EXPECT_EQ(TimesAlerted("save_opened_elsewhere", 130), 1);
  EXPECT_EQ(Player().Jewel(), jewels + 500);
  Player().AddCurrency(CurrencyType::Jewel, 1);
  Wait(1);
  EXPECT_EQ(ServerCopy()->jewel, jewels + 501);
}

}  // namespace
