/*
 * Tests the baker as a program. Each test writes drawings and tables below folder/art, runs the
 * baker through the shell, and then compares the index and the raw pixels it wrote, or the
 * messages in its log. Sprite, Frame and Pixel look only at the output folder "out", so a bake
 * into another folder has to be compared by file.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Table.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Pixels around each sprite on every side in the pixel file, which w and h in the index do not
// count.
constexpr int kBorder = 1;
// Alpha is the highest byte, then red, green and blue. A pixel of 0 is fully transparent.
constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

// Runs the real baker on drawings in a folder of its own.
class BakeTest : public testing::Test {
 protected:
  ~BakeTest() override { fs::remove_all(folder); }

  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((folder / "art" / file).parent_path());
    std::ofstream(folder / "art" / file) << text;
  }
  void Draw(const std::string& file, const std::string& body) {
    Write(file, "<svg data-density='1'>\n" + body + "\n</svg>");
  }

  // A file that does not exist reads as an empty string.
  std::string Read(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(folder / file).rdbuf();
    return text.str();
  }

  // The baker is looked for beside the running test program. It starts inside the folder with
  // relative paths, so its messages name files as "art/...". Each run overwrites the log.
  bool Bake(const std::string& output = "out") {
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("tibblefold-bake");
    const auto command =
        fmt::format("cd '{}' && '{}' art {} sheets >log 2>&1", folder.string(), baker.string(), output);
    return std::system(command.c_str()) == 0;
  }

  // The index is read anew on each call, so the row is from the latest bake. The table is kept in
  // a member because a local one would be gone when the row is returned.
  engine::Table::Row Sprite(const std::string& name) {
    for (const auto& row : index.emplace(folder / "out/index.tsv")) {
      if (row["name"] == name) return row;
    }
    throw std::runtime_error("no sprite " + name);
  }

  // "w h pivotX pivotY"
  std::string Frame(const std::string& name) {
    const auto row = Sprite(name);
    return fmt::format("{} {} {} {}", row["w"], row["h"], row["pivotX"], row["pivotY"]);
  }

  // Counted from the sprite's pivot.
  uint32_t Pixel(const std::string& name, int x, int y) {
    // For a 30 by 20 sprite with pivot 5 20, the point -5 -20 becomes column 1, row 1. With rows
    // of 32 pixels that is pixel 33 after the sprite's offset, 132 bytes on.
    const auto row = Sprite(name);
    x += kBorder + row.Int("pivotX");
    y += kBorder + row.Int("pivotY");
    uint32_t pixel = 0;
    const int offset = row.Int("offset") + y * (row.Int("w") + 2 * kBorder) + x;
    Read("out/" + row["file"]).copy(reinterpret_cast<char*>(&pixel), 4, 4 * offset);
    return pixel;
  }

  // The process id keeps test programs that run at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / fmt::format("tibblefold-bake-{}", getpid());
  std::optional<engine::Table> index;
};

// The bar spans -5 to 25 and -20 to 0, which gives 30 by 20 with the pivot at 5 20. The
// translation of the group leaves no trace in that.
TEST_F(BakeTest, TrimsSpritesAndExtrudesBoxes) {
  Draw("things/a.svg", R"svg(<defs><rect id="bar" x="-5" y="-20" width="30" height="20"/></defs>
    <g id="post" transform="translate(300 300)"><use href="#bar" fill="red"/></g>
    <g id="tile" data-box="0 -8 8 8"><use href="#bar" fill="blue"/></g>)svg");
  ASSERT_TRUE(Bake()) << Read("log");
  EXPECT_EQ(Frame("post"), "30 20 5 20");
  EXPECT_EQ(Pixel("post", -5, -20), kRed);
  // One column left of the sprite lies in the border, which stays transparent for a trimmed
  // sprite.
  EXPECT_EQ(Pixel("post", -6, -20), 0u);
  EXPECT_EQ(Frame("tile"), "8 8 0 8");
  // The box has columns 0 to 7 and rows -8 to -1, so this is the corner of its border, filled with
  // the tile's colour.
  EXPECT_EQ(Pixel("tile", 8, 0), kBlue);
}

// The range 0..1 turns one row into tom_00 and tom_01. The second row takes frames and coat from
// the first through "like", and shows the cap because "bell cap" shares a word with "hat cap".
TEST_F(BakeTest, DressesARigAndKeepsOneFrameForEachRow) {
  Draw("cats/cat.svg", R"(<rect class="coat" width="10" height="10"/>
    <rect data-frame="1" x="10" width="5" height="5" fill="blue"/>
    <rect data-wears="hat cap" y="-4" width="4" height="4" fill="lime"/>)");
  Write("cats/cat.tsv",
        "name\tlike\tatlas\tcoat\twears\tframe\n"
        "tom_{frame}\t\t\t#ff0000\t\t0..1\n"
        "capped_{frame}\ttom_{frame}\tskins/cap\t\tbell cap\n");
  ASSERT_TRUE(Bake()) << Read("log");
  // The blue part reaches to 15 and is drawn in frame 1 only, yet frame 0 has the same width: all
  // frames of a row share one frame. The cap above is not counted, as tom does not wear it.
  EXPECT_EQ(Frame("tom_00"), "15 10 0 0");
  EXPECT_EQ(Pixel("tom_00", 12, 2), 0u);
  EXPECT_EQ(Pixel("tom_01", 12, 2), kBlue);
  EXPECT_EQ(Pixel("capped_01", 5, 5), kRed);
  EXPECT_EQ(Pixel("capped_01", 2, -2), kGreen);
  EXPECT_EQ(Sprite("capped_01")["file"], "skins-cap/pixels.argb");
}

TEST_F(BakeTest, BakesOnlyWhatChangedAndEndsLikeAFreshBake) {
  for (const std::string name : {"kept", "changed", "removed"}) {
    Draw(name + "/a.svg", "<g id='" + name + "'><circle r='9'/></g>");
  }
  ASSERT_TRUE(Bake());
  Draw("changed/a.svg", "<g id='changed'><circle r='12'/></g>");
  fs::remove_all(folder / "art/removed");
  ASSERT_TRUE(Bake());
  // Of the two drawings left, only the changed one is baked again.
  EXPECT_THAT(Read("log"), HasSubstr("1 of 2"));
  EXPECT_FALSE(fs::exists(folder / "out/removed"));
  // An empty output folder forces a full bake, whose files must equal those of the bake in steps.
  ASSERT_TRUE(Bake("fresh"));
  for (const std::string file : {"/index.tsv", "/kept/pixels.argb", "/changed/pixels.argb"}) {
    EXPECT_EQ(Read("out" + file), Read("fresh" + file)) << file;
  }
}

TEST_F(BakeTest, FollowsChangesToSharedDefinitions) {
  Draw("things/a.svg", "<defs href='../common.defs'/><g id='post'><use href='#bar'/></g>");
  // Only the shared file changes between the two bakes. The drawing that uses it is not written
  // again.
  for (const auto& [fill, pixel] : {std::pair("red", kRed), std::pair("blue", kBlue)}) {
    Write("common.defs", fmt::format("<defs><rect id='bar' width='4' height='4' fill='{}'/></defs>", fill));
    ASSERT_TRUE(Bake()) << Read("log");
    EXPECT_EQ(Pixel("post", 1, 1), pixel);
  }
}

TEST_F(BakeTest, ErrorsNameFileAndLine) {
  // Takes the id that the last case tries to use a second time.
  Draw("a/first.svg", "<g id='taken'><circle r='1'/></g>");
  const std::pair<const char*, const char*> cases[] = {
      {"<g id='x'><path></g>", "art/b/bad.svg:2: "},
      {"<g id='x'>\n<use href='#gone'/>\n</g>", "art/b/bad.svg:3: nothing has the id 'gone'"},
      {"<g id='x' data-box='1 2 3'/>", "art/b/bad.svg:2: data-box takes 4"},
      {"<defs href='gone.defs'/>", "art/b/bad.svg:2: there is no file 'gone.defs'"},
      {"<g id='x'/>", "art/b/bad.svg:2: x draws nothing"},
      {"<g id='taken'/>", "art/b/bad.svg:2: 'taken' is already drawn at art/a/first.svg:2"},
  };
  // Each case overwrites the same bad.svg, so no error of an earlier one is left over.
  for (const auto& [body, message] : cases) {
    Draw("b/bad.svg", body);
    EXPECT_FALSE(Bake()) << body;
    EXPECT_THAT(Read("log"), HasSubstr(message));
  }
}

}  // namespace
