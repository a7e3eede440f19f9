#include <fstream>
#include <random>
#include <span>

#include "backend/Store.h"
#include "core/GameConfiguration.h"
#include "core/GameMain.h"
#include "core/util/FindBy.h"
#include "data/StoredRecord.h"
#include "data/spec/SpecDataManager.h"
#include "engine/base/Assets.h"
#include "engine/storage/Database.h"
#include "support/FileSizeLimit.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"

namespace {

// Starts that bad luck makes hard: a full disk, damaged files and a settings file from another system. Each must
// still reach the game, or say why not, and lose nothing that was stored.
class MishapScenario : public Scenario {
 protected:
  // A run that plays, and leaves 777 jewels in both copies of the save.
  void PlayEarlierWithJewels() {
    Earlier([&] {
      StartPlaying(SavedGame::Undisturbed);
      Player().playerData.jewel = 777;
      GameMain::Save(true);
      Wait(1);
    });
  }

  // Sees that the alert line says it once in the next half minute.
  void ExpectToldOnce(std::string_view key) { EXPECT_EQ(TimesAlerted(key, 30), 1) << ToLocalizedString(key); }

  // Puts each of the kinds of file in the place of one, and plays a run after each: the earlier ones in runs of their
  // own, the last one in this process.
  void PlayAfterEach(const std::filesystem::path& file, std::span<const std::function<void()>> kinds,
                     const std::function<void()>& play) {
    for (const auto& kind : kinds) {
      std::filesystem::remove_all(file);
      kind();
      if (&kind == &kinds.back()) {
        play();
      } else {
        Earlier(play);
      }
    }
  }

  std::filesystem::path ServerDatabase() const { return profile() / "server.db"; }
};

TEST_F(MishapScenario, AFullDiskLetsAKnownPlayerInAndSaysSoOnceAndLosesNothing) {
  PlayEarlierWithJewels();
  Earlier([&] {
    LimitFileSize(0);
    StartAgain(60);
    EXPECT_EQ(Player().Jewel(), 777);
    Player().playerData.jewel = 900;
    GameMain::Save(true);
    ExpectToldOnce("save_failed");
  });
  StartAgain(60);
  EXPECT_EQ(Player().Jewel(), 777);
  const std::string serverCopy = backend::Store(ServerDatabase()).Save(PlayerDataManager::UID).value_or("");
  EXPECT_NE(serverCopy.find(R"("jewel":777)"), std::string::npos);
}

TEST_F(MishapScenario, ADamagedServerDatabaseIsSetAsideAndTheDevicesSaveGoesOn) {
  PlayEarlierWithJewels();
  std::ofstream(ServerDatabase(), std::ios::trunc) << std::string(8192, 'x');
  StartAgain(60);
  EXPECT_EQ(Player().Jewel(), 777);
  EXPECT_EQ(std::filesystem::file_size(profile() / "server.db.unreadable"), 8192u);

  Player().playerData.jewel = 778;
  GameMain::Save(true);
  Until([&] { return backend::Store(ServerDatabase()).Save(PlayerDataManager::UID).has_value(); });
}

TEST_F(MishapScenario, AServerDatabaseDamagedInsideIsSetAsideAsWell) {
  PlayEarlierWithJewels();
  std::string noise(40'000, 0);
  std::mt19937 random(7);
  for (char& byte : noise) byte = static_cast<char>(random());
  std::fstream(ServerDatabase(), std::ios::in | std::ios::out | std::ios::binary)
      .seekp(8192)
      .write(noise.data(), static_cast<std::streamsize>(noise.size()));
  StartAgain(60);
  EXPECT_EQ(Player().Jewel(), 777);
  EXPECT_TRUE(std::filesystem::exists(profile() / "server.db.unreadable"));
}

TEST_F(MishapScenario, AServerDatabaseOfAnotherProgramOrAFolderInItsPlaceIsSetAside) {
  PlayEarlierWithJewels();
  const std::function<void()> others[] = {
      [&] { engine::Database(ServerDatabase(), "CREATE TABLE photos (name TEXT)"); },
      [&] { std::filesystem::create_directories(ServerDatabase() / "photos"); },
  };
  PlayAfterEach(ServerDatabase(), others, [&] {
    StartAgain(60);
    EXPECT_EQ(Player().Jewel(), 777);
  });
  EXPECT_TRUE(std::filesystem::exists(profile() / "server.db.unreadable"));
  EXPECT_TRUE(std::filesystem::is_directory(profile() / "server.db.unreadable-2/photos"));
}

// Another program's files, with a table of the name whose columns are its own or with none of the game's tables, and
// a folder in the file's place.
TEST_F(MishapScenario, PreferencesOfAnotherKindAreSetAsideAndThePlayerIsToldOnce) {
  PlayEarlierWithJewels();
  const auto preferences = profile() / "preferences.db";
  const std::function<void()> others[] = {
      [&] {
        engine::Database(preferences, "CREATE TABLE preferences (name TEXT, data BLOB)")
            .Run("INSERT INTO preferences VALUES ('prologue', 1)");
      },
      [&] { engine::Database(preferences, "CREATE TABLE photos (name TEXT)"); },
      [&] { std::filesystem::create_directories(preferences / "photos"); },
  };
  PlayAfterEach(preferences, others, [&] {
    Start();
    Until([] { return SpecDataManager::Initialized; });
    ExpectToldOnce("device_data_unreadable");
    EXPECT_TRUE(GameMain::Instance().prologue);
    driver().PassTitle();
    driver().UntilPlaying();
    EXPECT_EQ(Player().Jewel(), 777);
  });
  EXPECT_TRUE(std::filesystem::exists(profile() / "preferences.db.unreadable-2"));
  EXPECT_TRUE(std::filesystem::is_directory(profile() / "preferences.db.unreadable-3/photos"));
}

TEST_F(MishapScenario, ANoticeThatTheServersBalanceDataLacksIsToldFromTheBuiltInData) {
  PlayEarlierWithJewels();
  // As published before the notice was written.
  GameSpec spec = StoredRecord::Read<GameSpec>(Assets::Read("local_spec")).value();
  const std::string german = FindBy(spec.spec_localizing, &LocalizeSpecData::key, "device_data_unreadable")->de;
  std::erase_if(spec.spec_localizing, [](const LocalizeSpecData& row) {
    return row.key == "device_data_unreadable" || row.key == "save_opened_elsewhere";
  });
  FindBy(spec.spec_option, &OptionSpecData::option_key, "SOCIAL_SHARE_REWARD")->option_value = 321;
  ASSERT_TRUE(
      backend::Store(ServerDatabase()).TryPublishBalance(GameConfiguration::LocalSpecVersion + 1, ToJson(spec)));
  std::ofstream(profile() / "preferences.db", std::ios::trunc) << std::string(4096, '?');

  options.game.language = "de";
  Start();
  Until([&] { return Shown("alertText") && TextOf("alertText") == german; }, 30);
  EXPECT_EQ(SpecDataManager::Options.at("SOCIAL_SHARE_REWARD"), 321);
}

TEST_F(MishapScenario, SettingsFromAWindowsEditorAreRead) {
  std::ofstream(profile() / "settings.tsv") << "\xEF\xBB\xBFkey\tvalue\r\nSupportMail\tcats@example.org\r\n";
  StartPlaying();
  EXPECT_EQ(GameConfiguration::GlobalSetting::SupportMail, "cats@example.org");
}

TEST_F(MishapScenario, AnUnreadableSaveWithAServerCopyGoesOnFromThereAndSaysSo) {
  PlayEarlierWithJewels();
  options.prepare = [] { Preferences::SetString("playerdata", "chewed by a cat"); };
  StartAgain(60);
  EXPECT_EQ(Player().Jewel(), 777);
  EXPECT_EQ(Preferences::GetString("playerdata_unreadable"), "chewed by a cat");
  ExpectToldOnce("save_unreadable_server");
}

TEST_F(MishapScenario, AnUnreadableSaveWithoutAServerCopyBeginsANewGameAndSaysSo) {
  options.prepare = [] {
    SavedGame::Install();
    Preferences::SetString("playerdata", "chewed by a cat");
  };
  Start();
  Until([] { return GameMain::initialized && !Shown("FirstLoad"); });
  EXPECT_TRUE(PlayerData::IsFirstLogin);
  EXPECT_EQ(Preferences::GetString("playerdata_unreadable"), "chewed by a cat");
  ExpectToldOnce("save_unreadable_new");
}

}  // namespace
