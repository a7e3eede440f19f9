#include "core/GameConfiguration.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/TemporaryFolder.h"

using namespace testing;

TEST(GameConfiguration, TakesSettingsFromAnOptionalFileAndNamesAMistake) {
  const TemporaryFolder folder;
  const auto file = folder / "settings.tsv";
  GameConfiguration::Load(file);

  std::ofstream(file) << "key\tvalue\nURL\thttp://cats.example.org:3002/Wrenfield/\n"
                         "SdkKey\tour-own-advert-key\nDataPassword\tour own password\n";
  GameConfiguration::Load(file);
  EXPECT_EQ(GameConfiguration::GlobalSetting::URL, "http://cats.example.org:3002/Wrenfield/");
  EXPECT_EQ(GameConfiguration::GlobalSetting::SdkKey, "our-own-advert-key");
  EXPECT_EQ(GameConfiguration::GlobalSetting::DataPassword, "our own password");

  std::ofstream(file, std::ios::app) << "DataPasword\tsecret\n";
  EXPECT_THAT([&] { GameConfiguration::Load(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("settings.tsv:5")));
  std::ofstream(file) << "DataPassword\tno header row\n";
  EXPECT_THROW(GameConfiguration::Load(file), std::runtime_error);
}
