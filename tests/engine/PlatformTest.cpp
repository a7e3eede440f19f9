/*
 * Checks what the game takes from the system it runs on: its profile folder, an identifier, the
 * language and the escaping of links. Profile::Open chooses the folder for the whole process, and
 * the device's identifier goes with whichever profile is open.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/storage/Profile.h"
#include "support/TemporaryFolder.h"
#include "support/Unprivileged.h"

using namespace engine;
using namespace testing;

TEST(Profile, IsPrivateAndHeldByOneGame) {
  const TemporaryFolder folder;
  // The missing parent folder is created too.
  Profile::Open(folder / "new/profile");
  EXPECT_EQ(std::filesystem::status(folder / "new/profile").permissions(), std::filesystem::perms::owner_all);

  // EXPECT_EXIT runs this in a child process, so the profile is asked for by a second process
  // while the first holds it. The message goes to stderr, where the macro looks for it. _exit
  // skips the exit handlers inherited from the parent.
  const auto secondGame = [&] {
    try {
      Profile::Open(folder / "new/profile");
    } catch (const std::runtime_error& error) {
      std::fputs(error.what(), stderr);
    }
    _exit(0);
  };
  EXPECT_EXIT(secondGame(), ExitedWithCode(0), "in use by another running game");

  // A plain file stands where a parent folder would be needed.
  std::ofstream(folder / "file") << "no folder";
  EXPECT_THAT([&] { Profile::Open(folder / "file/profile"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the profile")));

  std::filesystem::permissions(folder / "new/profile",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root may write in spite of the permission bits, so the attempt has to be made as an ordinary
  // user.
  EXPECT_THAT(FailureOfAPlayer(folder.path(), [&] { Profile::Open(folder / "new/profile"); }),
              HasSubstr("profile: Permission denied; let its owner write to it"));
}

TEST(Device, KeepsOneIdentifierForEachProfile) {
  const TemporaryProfile first;
  const std::string identifier = Device::UniqueIdentifier();
  EXPECT_THAT(identifier, MatchesRegex("[0-9a-f]{32}"));
  const TemporaryProfile second;
  EXPECT_NE(Device::UniqueIdentifier(), identifier);
  // The identifier comes back with its profile, so it is stored there and not just held in memory.
  Profile::Open(first.path());
  EXPECT_EQ(Device::UniqueIdentifier(), identifier);
}

TEST(Device, TakesItsLanguageFromTheLocaleOrACode) {
  using enum SystemLanguage;
  // The whole language part has to match: "kok" begins with "ko" but is not Korean. Region,
  // encoding and modifier may follow it, and a locale without a known language gives English.
  const std::pair<const char*, SystemLanguage> kCases[] = {{"ko_KR.UTF-8", Korean},
                                                           {"kok_IN", English},
                                                           {"zh_HK", ChineseTraditional},
                                                           {"zh_CN.UTF-8", ChineseSimplified},
                                                           {"de@euro", German},
                                                           {"C.UTF-8", English},
                                                           {"", English}};
  for (const auto& [locale, language] : kCases) EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;

  // The codes taken here are not language tags: Korean is "kr" as a code and "ko" as a tag. A
  // refused code leaves the language as it was.
  Device::SetLanguage("kr");
  EXPECT_THROW(Device::SetLanguage("ko"), std::runtime_error);
  EXPECT_EQ(Device::Language(), Korean);
  EXPECT_EQ(Device::LanguageTag(), "ko");
}

TEST(Links, EscapesEverythingThatAnAddressWouldRead) {
  // Each byte of the UTF-8 text is escaped by itself, so é becomes %C3%A9; a space becomes %20 and
  // not a plus.
  EXPECT_EQ(Links::EscapeURL("Id : 1+1&é\n-_"), "Id%20%3A%201%2B1%26%C3%A9%0A-_");
}
