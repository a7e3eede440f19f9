/*
 * Writes small settings files into a temporary folder and loads them, then runs server addresses
 * through the function that normalises them. Load fills the static fields of GlobalSetting, so the
 * checks read those rather than a returned object. Mistakes come out as std::runtime_error, and
 * the tests look for the part of the message that leads the user to the cause.
 */
#include "core/GameConfiguration.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/TemporaryFolder.h"

using namespace testing;

TEST(GameConfiguration, TakesSettingsFromAnOptionalFileAndNamesAMistake) {
  const TemporaryFolder folder;
  const auto file = folder / "settings.tsv";
  // The file does not exist yet, and that is no error.
  GameConfiguration::Load(file);

  // The stream is a temporary, so the text is flushed and the file closed before Load opens it.
  std::ofstream(file) << "key\tvalue\nURL\thttp://cats.example.org:3002/Wrenfield/\n"
                         "SdkKey\tour-own-advert-key\nDataPassword\tour own password\n";
  GameConfiguration::Load(file);
  EXPECT_EQ(GameConfiguration::GlobalSetting::URL, "http://cats.example.org:3002/Wrenfield/");
  EXPECT_EQ(GameConfiguration::GlobalSetting::SdkKey, "our-own-advert-key");
  EXPECT_EQ(GameConfiguration::GlobalSetting::DataPassword, "our own password");

  std::ofstream(file, std::ios::app) << "DataPasword\tsecret\n";
  EXPECT_THAT([&] { GameConfiguration::Load(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("settings.tsv:5")));
  // Opening without app empties the file, so this row stands where the header belongs.
  std::ofstream(file) << "DataPassword\tno header row\n";
  EXPECT_THROW(GameConfiguration::Load(file), std::runtime_error);
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_THAT([&] { GameConfiguration::Load(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("a folder stands")));
}

TEST(GameConfiguration, AServerAddressIsTrimmedTakesAnySchemeCaseAndEndsInASlashOrIsRefusedWithTheReason) {
  const std::pair<const char*, const char*> accepted[] = {
      {" http://127.0.0.1:3002/Wrenfield/ \t", "http://127.0.0.1:3002/Wrenfield/"},
      {"http://127.0.0.1:3002/Wrenfield", "http://127.0.0.1:3002/Wrenfield/"},
      {"https://cats.example.org", "https://cats.example.org/"},
      {"http://[::1]:65535/", "http://[::1]:65535/"},
      {"  ", ""},
      {"HTTP://127.0.0.1:3002/Wrenfield/", "http://127.0.0.1:3002/Wrenfield/"},
      {"Https://cats.example.org/", "https://cats.example.org/"},
      {"127.0.0.1:3002/Wrenfield/", "http://127.0.0.1:3002/Wrenfield/"},
      {"cats.example.org/a://b", "http://cats.example.org/a://b/"},
  };
  for (const auto& [text, address] : accepted) EXPECT_EQ(GameConfiguration::ServerAddress(text), address) << text;

  // The second item is a fragment of the expected message. Ports run from 1 to 65535: 0, 99999, an
  // empty one and 30x2 are refused, while 65535 is accepted above. The colons inside an IPv6 host
  // do not count as ports, but a second one after the bracket does.
  const std::pair<const char*, const char*> refused[] = {
      {"not a url", "space"},
      {"ftp://127.0.0.1/Wrenfield/", "http://"},
      {"://127.0.0.1/Wrenfield/", "http://"},
      {"http://127.0.0.1:39417:80/Wrenfield/", "second port"},
      {"127.0.0.1:39417:80/Wrenfield/", "second port"},
      {"http://[::1]:3002:80/", "second port"},
      {"http://127.0.0.1:3002/\nWrenfield/", "control character"},
      {"http://127.0.0.1:3002/Wren\tfield/", "control character"},
      {"http://127.0.0.1:3002/Wren\x7f/", "control character"},
      {"http://127.0.0.1:99999/", "port"},
      {"http://127.0.0.1:0/", "port"},
      {"http://127.0.0.1:/", "port"},
      {"http://127.0.0.1:30x2/", "port"},
      {"http:///Wrenfield/", "host"},
      {"http://[::1/", "IPv6"},
      {"http://cats example.org/", "space"},
      {"http://127.0.0.1/Wrenfield/?cat=1", "?"},
  };
  for (const auto& [text, reason] : refused) {
    EXPECT_THAT([&] { GameConfiguration::ServerAddress(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)))
        << text;
  }
}
