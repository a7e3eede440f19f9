/*
 * Checks the content checker on spoiled copies of the real balance tables. A test adds or comments
 * out lines in a Draft, runs the check and looks for findings by their "file:line:" and wording.
 * Errors and gaps are separate lists: the untouched tables give no errors, but they do give gaps,
 * since a Draft starts without texts.
 */
#include "content/ContentCheck.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "content/SpecJson.h"
#include "data/spec/GameSpec.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A copy of the game's balance tables, without texts, for a test to spoil.
class Draft {
 public:
  Draft() {
    copy(std::filesystem::path(CONTENT_DIR) / "balance", folder_ / "balance");
    create_directory(folder_ / "text");
  }

  // Adds a line and returns its "file:line:". A new text file gets its header first.
  std::string Add(const std::string& file, const std::string& line) {
    std::string text = Read(file);
    if (text.empty() && file.starts_with("text/")) text = "key\ttext\n";
    text += line + '\n';
    create_directories((folder_ / file).parent_path());
    std::ofstream(folder_ / file) << text;
    return fmt::format("{}:{}:", file, std::ranges::count(text, '\n'));
  }

  // Comments out every line that starts so.
  void Drop(const std::string& file, const std::string& start) {
    // The file must be read completely before the output stream opens, because opening empties it.
    // Dropped lines stay as comments, so positions that Add returned before remain right. A tab at
    // the end of the start keeps "5" from also matching "50".
    std::istringstream lines(Read(file));
    std::ofstream output(folder_ / file);
    for (std::string line; std::getline(lines, line);) output << (line.starts_with(start) ? "#" : "") << line << '\n';
  }

  // The source folder is made here because most drafts have none. The picture index may be
  // missing.
  content::Findings Check() const {
    create_directory(folder_ / "src");
    return content::Check(content::Content(folder_.path()), {folder_ / "src", folder_ / "index.tsv"});
  }

  std::string Json() const { return content::ToSpecJson(content::Content(folder_.path())); }

 private:
  std::string Read(const std::string& file) const {
    return (std::ostringstream() << std::ifstream(folder_ / file).rdbuf()).str();
  }

  TemporaryFolder folder_;
};

// Both parts have to be in the same finding, not spread over two.
auto Reports(const std::string& where, const std::string& problem) {
  return Contains(AllOf(HasSubstr(where), HasSubstr(problem)));
}

TEST(ContentCheck, NamesTheFileAndLineOfABadRow) {
  // Where a row replaces one of the game's, the old one is dropped first, as two rows with one key
  // would be reported as duplicates. Some values sit just past a limit: 2147483648 is one more
  // than a signed 32-bit number holds, and 86400 seconds are exactly 24 hours.
  const struct {
    std::string table, dropped, added, problem;
  } kCases[] = {
      {"decoration", "", "8\t2", "duplicate key '8 2'"},
      {"decoration", "", "8\t14", "no such level slot"},
      {"decoration", "", "1\t6\t0\t2147483648", "no number that fits need_heart"},
      {"decoration", "", "1\t6\t0\t0\t0\t100\t6", "no event sells it"},
      {"decoration", "8\t1\t", "8\t1\t0\t9999999", "cannot buy it in the tutorial"},
      {"option", "INFRONT_TOTAL_MIN", "INFRONT_TOTAL_MIN\t0.5", "at least 1"},
      {"option", "FISHING_INTERVAL", "FISHING_INTERVAL\t86400", "under 24 hours"},
      {"option", "", "EXTRA\tnan", "no number"},
      {"customer", "", "cat_99\t99\t10\t\t0\t999", "there is no tool '999'"},
      {"customer", "", "cat_99\t99\t10\t\t0\t\t\t\t19_7", "there is no decoration '19_7'"},
      {"customer", "", "cat_99\t99\t10\t\t0\t\t\t\t8_4", "which is one of several"},
      {"customer", "", "cat_99\t99\t10\tpiper", "nobody calls"},
      {"staff", "", "99", "there is no dialogue 'staff_encounter_99'"},
      {"staff", "", "99\t0\t0\t0\tunlock_garden", "does not hire this dog"},
      {"dialogue", "", "extra\t1\tdirector\tx\tOPEN_DECORATION_DETAIL\t19_1_7", "there is no decoration"},
      {"dialogue", "", "guide_2\t9\tdirector\tx", "the guide has no task"},
      {"quest", "", "999\t1\tdaily_visit_count", "the row's position"},
      {"quest", "", "999\t1\ttool_unlock_amount\t1\t999", "never reaches 999"},
      {"skin", "", "1\t2", "no price"},
  };
  for (const auto& [table, dropped, added, problem] : kCases) {
    Draft draft;
    const std::string file = "balance/" + table + ".tsv";
    // Every line starts with an empty string, so dropping "" would comment out the whole table.
    if (!dropped.empty()) draft.Drop(file, dropped);
    const std::string where = draft.Add(file, added);
    EXPECT_THAT(draft.Check().errors, Reports(where, problem));
  }
}

TEST(ContentCheck, MissesWhatTheGameAsksFor) {
  Draft draft;
  // With no errors at the start, the three below can only come from the dropped lines.
  EXPECT_THAT(draft.Check().errors, IsEmpty());
  draft.Drop("balance/option.tsv", "FOOD_PRICE_20");
  draft.Drop("balance/dialogue.tsv", "guide_3\t");
  draft.Drop("balance/tutorial.tsv", "121");
  EXPECT_THAT(draft.Check().errors,
              ElementsAre(HasSubstr("'FOOD_PRICE_20'"), HasSubstr("'guide_3'"), HasSubstr("tutorial '121'")));
}

// The same row is fine as long as the rows of 5 and 10 stand, and an error once both are gone. Its
// position is still valid then, because Drop moves no lines.
TEST(ContentCheck, PawPrintsAreLimitedUnlessCatsLeaveThem) {
  Draft draft;
  const std::string where = draft.Add("balance/decoration.tsv", "1\t6\t1000000");
  EXPECT_THAT(draft.Check().errors, IsEmpty());
  draft.Drop("balance/decoration.tsv", "5\t");
  draft.Drop("balance/decoration.tsv", "10\t");
  EXPECT_THAT(draft.Check().errors, Reports(where, "paw prints can be had"));
}

// The German text swaps the placeholders, which is allowed. The Spanish one uses {0} twice and
// loses {1}, and the French one never closes its tag; these two are errors. A repeated key, an
// empty cell and a missing language are only gaps.
TEST(ContentCheck, ComparesTranslationsWithTheEnglish) {
  Draft draft;
  const std::string english = draft.Add("text/en/a.tsv", "gift\t<b>{0}</b> for {1}");
  const std::string again = draft.Add("text/en/b.tsv", "gift\tAgain");
  draft.Add("text/de/a.tsv", "gift\tFür {1}: <b>{0}</b>");
  const std::string placeholder = draft.Add("text/es/a.tsv", "gift\t<b>{0}</b> para {0}");
  const std::string markup = draft.Add("text/fr/a.tsv", "gift\t<b>{0} pour {1}");
  const std::string empty = draft.Add("text/kr/a.tsv", "gift");

  const auto [errors, gaps] = draft.Check();
  EXPECT_THAT(errors, ElementsAre(HasSubstr(placeholder), HasSubstr(markup)));
  EXPECT_THAT(gaps, AllOf(Reports(again, "duplicate key"), Reports(empty, "empty cell"),
                          Reports(english, "not translated into zh_cht, ja, zh_chs, tr, pt,")));
}

TEST(ContentCheck, FindsRowsWithoutWordsOrPictures) {
  Draft draft;
  draft.Add("text/en/a.tsv", "tool_name_1\tBall");
  // The index needs its header in the added text, since Add writes one for text files only.
  draft.Add("index.tsv", "name\ntool_01\nskin01_01_cat01_00");
  const auto gaps = draft.Check().gaps;
  for (const char* missing : {"'tool_desc_1'", "'tool_02'", "'rat08_01'", "'cat32_04'", "'skin01_03_*'"}) {
    EXPECT_THAT(gaps, Reports(".tsv:", missing));
  }
  // The first entry includes the words "no text" because a key that only English has still brings
  // a gap about its translations.
  for (const char* present : {"no text 'tool_name_1'", "'tool_01'", "skin01_01"}) {
    EXPECT_THAT(gaps, Not(Contains(HasSubstr(present))));
  }
}

TEST(ContentCheck, LooksUpTheKeysThatTheCodeSpellsOut) {
  Draft draft;
  draft.Add("text/en/a.tsv", "known\tKnown");
  // Only "known" is looked up in this line. A second argument, the start of a joined key and a
  // string inside another call are not taken for keys, so none of them may appear below.
  draft.Add("src/Window.cpp", R"(Localized("known", "argument"); Localized("prefix_" + id); Localized(F("inner"));)");
  // Both outcomes of the condition are keys, and "other" has no text.
  draft.Add("src/Window.cpp", R"(Localized(kind == "cat" ? "known" : "other");)");
  draft.Add("src/Window.cpp", R"(Send(START_DIALOGUE, "guide_1"); Send(START_DIALOGUE, "chat");)");

  auto gaps = draft.Check().gaps;
  // The balance tables bring many gaps of their own here, as nearly all their texts are missing.
  // Only those about the source file are kept, and these must match exactly.
  std::erase_if(gaps, [](const std::string& gap) { return gap.find("Window.cpp") == gap.npos; });
  EXPECT_THAT(gaps,
              ElementsAre(HasSubstr(":2: there is no text 'other'"), HasSubstr(":3: there is no dialogue 'chat'")));
}

// The values test what could be lost on the way: a written \n that must become a line break, text
// outside ASCII, and 5000000000, which does not fit 32 bits. The half is exact in binary, so it
// can be compared for equality.
TEST(ContentCheck, BuildsBalanceDataThatTheGameReads) {
  Draft draft;
  draft.Add("text/en/a.tsv", "hello\tTwo\\nlines");
  draft.Add("text/kr/a.tsv", "hello\t안녕");
  draft.Add("balance/dialogue.tsv", "rich\t1\tdirector\thello\t\t\t5000000000");
  draft.Add("balance/option.tsv", "HALF\t0.5");

  const GameSpec spec = engine::FromJson<GameSpec>(draft.Json()).value();
  // The draft has no other texts, so this key is the first. The rows added to the tables are found
  // at the back, because Add puts them last.
  EXPECT_EQ(spec.spec_localizing.at(0).en, "Two\nlines");
  EXPECT_EQ(spec.spec_localizing.at(0).kr, "안녕");
  EXPECT_EQ(spec.spec_dialogue.back().dialogue_event_reward_heart, 5'000'000'000);
  EXPECT_EQ(spec.spec_option.back().option_value, 0.5f);
}

}  // namespace
