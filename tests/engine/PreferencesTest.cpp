/*
 * Stores preferences in a real file and opens it again to see what has lasted, also after a kill,
 * damage, missing permissions or a full disk. Values are set in memory, Commit ends a frame's
 * changes, and Flush, Close or another Open brings them to the disk. The store is one for the
 * whole process and not an object, so each test must leave it closed for the next.
 */
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "support/FileSizeLimit.h"
#include "support/TemporaryFolder.h"
#include "support/Unprivileged.h"

namespace {

using namespace engine::Preferences;

class PreferenceStore : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the file is closed before its folder goes.
  ~PreferenceStore() override { Close(); }

  // Plays frames that each write their number three times over, and reports once one of them is on the disk.
  [[noreturn]] void WriteFramesUntilKilled(int report) const {
    Open(file);
    // Goes on from the frame that the last round left. `reported` stays 0 until the first frame
    // has been flushed and its number sent; write then returns the count of bytes, and later
    // frames are only committed.
    for (int frame = GetInt("first") + 1, reported = 0;; ++frame) {
      SetInt("first", frame);
      // A long value gives the kill more of a write to land in.
      SetString("save", std::string(30'000, 'x') + std::to_string(frame));
      SetInt("last", frame);
      Commit();
      if (reported) continue;
      Flush();
      reported = write(report, &frame, sizeof frame);
    }
  }

  TemporaryFolder folder;
  const std::filesystem::path file = folder / "preferences.db";
};

TEST_F(PreferenceStore, KeepsValuesTheirTypesAndDeletions) {
  Open(file);
  SetInt("wiped", 1);
  Flush();
  // DeleteAll has to remove both the value already on the disk and this one, which is still
  // pending, yet keep those set after it in the same frame.
  SetInt("wiped in its frame", 1);
  DeleteAll();
  SetInt("age", -7);
  SetString("digits", "12");
  SetString("empty", "");
  // The length is given because the string contains a zero byte: one for a, one for the zero and
  // two for é.
  SetString("'odd", std::string("a\0é", 4));
  SetInt("deleted", 1);
  Flush();
  DeleteKey("deleted");

  Open(file);
  EXPECT_EQ(All(), (Values{{"age", -7}, {"digits", "12"}, {"empty", ""}, {"'odd", std::string("a\0é", 4)}}));
  // A value of the other type counts as missing: "12" is not read as a number, nor -7 as a string.
  EXPECT_EQ(GetInt("digits", 5), 5);
  EXPECT_EQ(GetString("age", "none"), "none");
}

TEST_F(PreferenceStore, ComesBackWithAWholeFrameWhenKilled) {
  // The delay grows from 0 to 14 * 700 = 9800 microseconds, so the kills fall at different points
  // of the writing.
  for (int round = 0; round < 15; ++round) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t game = fork();
    if (game == 0) WriteFramesUntilKilled(report[1]);
    // With this end closed, read returns 0 if the child dies before it reports, where it would
    // otherwise wait for ever.
    close(report[1]);
    int stored = 0;
    EXPECT_GT(read(report[0], &stored, sizeof stored), 0);
    close(report[0]);
    usleep(round * 700);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Open(file);
    const int frame = GetInt("first");
    // The reported frame was flushed, so it must be there; a later one may be. Whichever it is,
    // all three values must come from it.
    EXPECT_GE(frame, stored);
    EXPECT_EQ(GetInt("last"), frame);
    EXPECT_EQ(GetString("save").substr(30'000), std::to_string(frame));
    Close();
  }
}

TEST_F(PreferenceStore, SetsEachUnreadableStoreAside) {
  std::ofstream(file) << std::string(5000, '?');
  Open(file);
  EXPECT_TRUE(WasSetAside());
  SetString("save", std::string(50'000, 'x'));
  Close();
  // The beginning of the file is whole, but more than half of the long value is cut off.
  std::filesystem::resize_file(file, 20'000);

  Open(file);
  EXPECT_TRUE(All().empty());
  EXPECT_TRUE(WasSetAside());
  // The sizes tell the two apart: the first store set aside keeps its name when the second gets a
  // number.
  EXPECT_EQ(std::filesystem::file_size(folder / "preferences.db.unreadable"), 5000u);
  EXPECT_EQ(std::filesystem::file_size(folder / "preferences.db.unreadable-2"), 20'000u);
  // No Flush here: opening again must itself store what is pending. The flag speaks of the latest
  // opening, so it is now false.
  SetInt("age", 9);
  Open(file);
  EXPECT_FALSE(WasSetAside());
  EXPECT_EQ(All(), (Values{{"age", 9}}));
  Close();

  // Another program's files, with a table of that name whose columns are its own or with no such table at all, and a
  // folder in the file's place.
  const std::function<void()> others[] = {
      [&] {
        engine::Database(file, "CREATE TABLE preferences (name TEXT, data BLOB); CREATE TABLE scores (score INTEGER)")
            .Run("INSERT INTO preferences VALUES ('age', 'old')");
      },
      [&] { engine::Database(file, "CREATE TABLE photos (name TEXT)").Run("INSERT INTO photos VALUES ('cat.png')"); },
      [&] { std::filesystem::create_directories(file / "photos"); },
  };
  for (int other = 0; other < std::ssize(others); ++other) {
    // Clears away the store of the previous round, so that the other program's file can take its
    // name.
    std::filesystem::remove(file);
    others[other]();
    Open(file);
    // The first of these files has a row for "age", which must not be taken for a preference.
    EXPECT_TRUE(WasSetAside() && All().empty()) << other;
    SetInt("age", 9);
    Flush();
    Close();
    // Two stores were set aside above, so these three get the numbers 3 to 5.
    EXPECT_TRUE(std::filesystem::exists(folder / fmt::format("preferences.db.unreadable-{}", other + 3))) << other;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "preferences.db.unreadable-5/photos"));
  Open(file);
  EXPECT_EQ(All(), (Values{{"age", 9}}));
}

// As for a player who may not write to the file: a store could neither keep nor set anything aside.
TEST_F(PreferenceStore, OneThatMayNotBeWrittenStopsTheOpeningWithWhatToDo) {
  Open(file);
  SetInt("age", 9);
  Close();
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  // Tried as an ordinary user, as root could write to the file all the same.
  const std::string failure = FailureOfAPlayer(folder.path(), [&] { Open(file); });
  EXPECT_THAT(failure, testing::HasSubstr(file.string() + ": this program may not write to it"));
  EXPECT_THAT(failure, testing::HasSubstr("chmod u+w"));

  // With the permission back the old value is there: the failed opening neither moved nor changed
  // the file.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Open(file);
  EXPECT_FALSE(WasSetAside());
  EXPECT_EQ(All(), (Values{{"age", 9}}));
}

TEST_F(PreferenceStore, LosesNothingToAFullDiskAndTellsOnce) {
  int told = 0;
  OnWriteFailed.Connect([&] { ++told; });
  Open(file);
  SetString("save", "old");
  Close();

  // Lets no file grow, so writes fail as they do on a full disk.
  LimitFileSize(0);
  Open(file);
  for (int frame = 0; frame < 3; ++frame) {
    SetString("save", "lost " + std::to_string(frame));
    Flush();
  }
  // The refused values are gone after this, and the last one stored is read again.
  Open(file);
  const std::string kept = GetString("save");
  // Refused as well, but this time the store stays open, so the value is still pending when the
  // limit is lifted and goes to the disk together with "later".
  SetString("save", "refused at first");
  Flush();
  LimitFileSize(RLIM_INFINITY);
  SetInt("later", 1);

  Open(file);
  EXPECT_EQ(kept, "old");
  // Four flushes failed, on both sides of an opening, but they count as one failure.
  EXPECT_EQ(told, 1);
  EXPECT_EQ(All(), (Values{{"save", "refused at first"}, {"later", 1}}));
}

}  // namespace
