/*
 * Runs the loader of balance data against a scripted server and checks when it asks for a
 * download, what it stores and which copy ends up in use. The fixture's tests list versions, load
 * as a new run would, then look at the requests made, the stored preferences and the loaded
 * tables. The SpecTables tests hand a copy straight to LoadSpecData instead. The loader keeps its
 * state in statics and preferences, so the steps within a test build on each other and their order
 * matters.
 */
#include <gmock/gmock.h>

#include <regex>

#include "data/SmallSpec.h"
#include "data/StoredRecord.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "server/NetRequests.h"
#include "support/Managers.h"
#include "support/ScriptedServer.h"

namespace {

class SpecData : public testing::Test {
 protected:
  SpecData() {
    CreateDataManagers();
    Preferences::DeleteAll();
    GameConfiguration::GlobalSetting::DataPassword = GameConfiguration::GlobalSetting::DefaultDataPassword;
    server.Answer(kGetSpec, ToJson(ResPacketGetSpec{{}, SmallSpec()}));
  }

  void List(std::vector<SpecVersion> versions) {
    server.Answer("spec/getSpecVersion", ToJson(ResPacketGetSpecVersion{{}, std::move(versions)}));
  }

  // Loads as a new run would, and tells whether that asked for a download.
  bool StartDownloads() {
    const size_t before = server.Requests(kGetSpec).size();
    // The flag is still true from the load before; once cleared, it can be true afterwards only
    // through this load.
    SpecDataManager::Initialized = false;
    SpecDataManager::Instance().Initialize();
    Http::WaitUntilIdle();
    return server.Requests(kGetSpec).size() > before;
  }

  // SmallSpec has a text under this key and the built-in copy has none, which tells the two apart.
  static bool UsesDownload() { return SpecDataManager::localizedTextDictionary.contains("hello"); }

  static constexpr const char* kGetSpec = "spec/getSpec";
  ScriptedServer server;
};

TEST_F(SpecData, EachNewerVersionIsDownloadedOnce) {
  const struct {
    std::vector<SpecVersion> listed;
    bool downloads;
    bool builtIn = false;
  } starts[] = {
      {{{"a", 50}, {"b", 99}}, false, true},
      {{{"a", 60}, {"b", 55}}, true},
      {{{"a", 60}, {"b", 55}}, false},
      {{{"a", 60}, {"b", 56}}, true},
      {{{"a", 59}, {"b", 56}}, false},
      {{{"a", 60}, {"c", 1}}, true},
      {{{"a", 60}}, true},
      {{{"a", 0}}, false, true},
      {{{"a", 60}}, true},
  };
  // The rows share one store, so each is judged against what the rows before it left. With b
  // stored at 55, a 56 downloads; then a falling from 60 to 59 does not. The row with a at 0 goes
  // back to the built-in copy, and the 60 after it is fetched again.
  for (const auto& start : starts) {
    SCOPED_TRACE(&start - starts);
    List(start.listed);
    EXPECT_EQ(StartDownloads(), start.downloads);
    EXPECT_TRUE(SpecDataManager::Initialized);
    EXPECT_NE(UsesDownload(), start.builtIn);
  }
}

TEST_F(SpecData, ADamagedCacheIsReplaced) {
  List({{"a", 60}});
  StartDownloads();
  // The stored version still says 60, so only the unreadable copy can cause the download that
  // follows.
  Preferences::SetString("spec_local", "rubbish");
  EXPECT_TRUE(StartDownloads());
  EXPECT_FALSE(StartDownloads());

  Preferences::SetString("spec_local", "rubbish");
  List({{"a", 50}});
  EXPECT_FALSE(StartDownloads());
  EXPECT_TRUE(SpecDataManager::Initialized);
}

TEST_F(SpecData, TheBuiltInCopyLoadsUnderAnotherPassword) {
  GameConfiguration::GlobalSetting::DataPassword = "a secret of ours";
  List({{"a", 50}});
  EXPECT_FALSE(StartDownloads());
  EXPECT_TRUE(SpecDataManager::Initialized);
}

TEST_F(SpecData, AFailureStoresNothingAndIsTriedAgainAfterAPause) {
  const auto loadsAfterPause = [] {
    Loop::Run(NetworkManager::kRetrySeconds + 0.1);
    Http::WaitUntilIdle();
    return SpecDataManager::Initialized;
  };
  // The only start in this test: no list is scripted yet, and all that follows comes from the
  // loader's own retries.
  StartDownloads();
  List({});
  EXPECT_FALSE(loadsAfterPause());
  List({{"a", 60}});
  for (const char* download : {"", "<html>Sign in to the wifi</html>"}) {
    server.Answer(kGetSpec, download);
    EXPECT_FALSE(loadsAfterPause());
  }
  // Not even a version may be left behind, or the next try could take the copy for one it already
  // has.
  EXPECT_TRUE(Preferences::All().empty());
  server.Answer(kGetSpec, ToJson(ResPacketGetSpec{{}, SmallSpec()}));
  EXPECT_TRUE(loadsAfterPause());
}

TEST_F(SpecData, ARefusedDownloadLeavesTheCopyFromBeforeInUseAndIsNotAskedForAgain) {
  GameSpec refused = SmallSpec();
  // A mark that must never be seen in use; the repeated option on the next line is what gets the
  // copy refused.
  refused.spec_tool[0].income = 999;
  refused.spec_option.push_back(refused.spec_option[0]);
  const auto startRefusing = [&](int version) {
    List({{"a", version}});
    server.Answer(kGetSpec, ToJson(ResPacketGetSpec{{}, refused}));
    const auto stored = [] {
      return std::pair{Preferences::GetString("spec_local"), Preferences::GetString("spec_version")};
    };
    const auto before = stored();
    const size_t downloads = server.Requests(kGetSpec).size();
    StartDownloads();
    Loop::Run(3 * NetworkManager::kRetrySeconds);
    Http::WaitUntilIdle();
    EXPECT_EQ(server.Requests(kGetSpec).size(), downloads + 1);
    EXPECT_TRUE(SpecDataManager::Initialized);
    EXPECT_EQ(stored(), before);
  };

  startRefusing(60);
  EXPECT_FALSE(UsesDownload()) << "the built-in copy, as nothing is cached";
  server.Answer(kGetSpec, ToJson(ResPacketGetSpec{{}, SmallSpec()}));
  EXPECT_TRUE(StartDownloads());
  startRefusing(61);
  EXPECT_TRUE(UsesDownload()) << "the cached copy";
  EXPECT_EQ(SpecDataManager::GetToolSpec(1)->income, 5);
}

TEST_F(SpecData, ADownloadThatTheGameCannotPlayOrGetLeavesTheCopyFromBeforeInUse) {
  List({{"a", 60}});
  StartDownloads();
  const std::string good = ToJson(ResPacketGetSpec{{}, SmallSpec()});
  GameSpec withoutCats = SmallSpec();
  withoutCats.spec_customer.clear();
  // Each reply but the last is the good one with a single fault, and a pattern that matched
  // nothing would leave it good and fail the test. A float ends near 3.4e38 and a double near
  // 1.8e308, so 1e300 fits only a double and -1e400 neither.
  const std::string replies[] = {
      ToJson(ResPacketGetSpec{{}, withoutCats}),
      std::regex_replace(good, std::regex(R"("need_heart_up":30)"), R"("need_heart_up":"30")"),
      std::regex_replace(good, std::regex(R"("option_value":300.9)"), R"("option_value":1e300)"),
      // Numbers that no reading holds.
      std::regex_replace(good, std::regex(R"("option_value":300.9)"), R"("option_value":-1e400)"),
      std::regex_replace(good, std::regex(R"("need_heart_up":30)"), R"("need_heart_up":)" + std::string(400, '9')),
      // More than a game takes in one reply: it never arrives.
      R"({"data": {"spec_localizing": [{"key": ")" + std::string(Http::kMaxReplyBytes, 'x') + R"("}]}})",
  };
  // Above the 60 already stored and rising, so that each reply is asked for anew.
  int version = 61;
  for (const std::string& reply : replies) {
    SCOPED_TRACE(version);
    List({{"a", version++}});
    server.Answer(kGetSpec, reply);
    const auto stored = [] {
      return std::pair{Preferences::GetString("spec_local"), Preferences::GetString("spec_version")};
    };
    const auto before = stored();
    EXPECT_TRUE(StartDownloads());
    for (int pause = 0; pause < 3; ++pause) {
      Loop::Run(NetworkManager::kRetrySeconds + 0.5);
      Http::WaitUntilIdle();
    }
    EXPECT_TRUE(SpecDataManager::Initialized);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(SpecDataManager::GetCustomerSpecDatas().size(), SmallSpec().spec_customer.size());
    EXPECT_EQ(SpecDataManager::GetToolSpec(1)->need_heart_up, 30);
    EXPECT_FLOAT_EQ(Option("FIRST_USER_HEART"), 300.9f);
  }
}

TEST(SpecTables, AFaultyCopyIsRefusedWhole) {
  ASSERT_TRUE(SpecDataManager::LoadSpecData(SmallSpec()));
  // An empty table, ids out of range on both sides, and repeated keys. SmallSpec itself has two
  // texts with an empty key and still loads, so repeats of the empty key are allowed.
  const std::function<void(GameSpec&)> faults[] = {
      [](GameSpec& spec) { spec.spec_skin.clear(); },
      [](GameSpec& spec) { spec.spec_decoration[0].id = 14; },
      [](GameSpec& spec) { spec.spec_decoration[0].id = -1; },
      [](GameSpec& spec) { spec.spec_localizing[1].key = "hello"; },
      [](GameSpec& spec) { spec.spec_option.push_back({"FIRST_USER_HEART"}); },
      [](GameSpec& spec) { spec.spec_skin.push_back(spec.spec_skin[0]); },
  };
  for (const auto& fault : faults) {
    GameSpec spec = SmallSpec();
    spec.spec_tool[0].income = 999;
    fault(spec);
    EXPECT_FALSE(SpecDataManager::LoadSpecData(spec));
    EXPECT_EQ(SpecDataManager::GetToolSpec(1)->income, 5);
  }
  EXPECT_EQ(Option("ABSENT"), 0);
  EXPECT_EQ(SpecDataManager::GetDecorationSpec(8, 99), nullptr);
}

TEST(SpecTables, TextsFallBackToEnglishAndThenToTheirKey) {
  SpecDataManager::LoadSpecData(SmallSpec());
  // The row holds only English and German. French takes the English text, while Korean comes out
  // empty rather than borrowing it.
  for (const auto [language, text] : {std::pair{"de", "Hallo, Mia"}, {"fr", "Hello, Mia"}, {"kr", ""}}) {
    Device::SetLanguage(language);
    EXPECT_EQ(Localized("hello", "Mia"), text);
  }
  EXPECT_EQ(SpecDataManager::GetSkinSpec(eSkinType::Cat, 3)->name(), "package_01_03");
}

}  // namespace
