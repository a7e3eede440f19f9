/*
 * Measures and prints short paragraphs to check where lines break, where characters begin, which
 * glyph forms a language gets and when a remembered print may be used again. Expected widths come
 * from measuring the parts by themselves, so the tests hold no font sizes of their own.
 */
#include "engine/text/Typesetter.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

// With the default wrapWidth of 0 the text stays on one line, which gives its natural width.
Typesetter::Metrics Set(const std::string& text, const std::string& tag, float wrapWidth = 0) {
  return Typesetter::Measure({.text = text, .wrapWidth = wrapWidth, .languageTag = tag});
}

TEST(Typesetter, LinesEndBetweenWordsButNotBeforeAUnit) {
  // The Thai pair has no space to break at, and the English one has a second space, before the
  // unit, where it must not break.
  const struct {
    std::string tag, first, second;
  } cases[] = {{"th", "แมว", "โรงเรียน"}, {"ko", "큰 ", "고양이들이"}, {"en", "for ", "180 s"}};
  for (const auto& [tag, first, second] : cases) {
    // All but the last letter or so would fit on one line.
    const Typesetter::Metrics broken = Set(first + second, tag, Set(first + second, tag).size.x - 4);
    EXPECT_EQ(broken.lines, 2) << tag;
    // The second part is the wider one, so the block is exactly as wide as it when the break falls
    // between the two.
    EXPECT_NEAR(broken.size.x, Set(second, tag).size.x, 0.5) << tag;
    EXPECT_EQ(broken.missingGlyphs, 0) << tag;
  }
}

TEST(Typesetter, EachCharacterOfALineBeginsWhereTheOnesBeforeItEnd) {
  const Paragraph line{.text = "1,280", .fontSize = 24, .rich = false, .languageTag = "en"};
  const std::vector<float> lefts = Typesetter::Lefts(line);
  // The extra entry is the end of the last character, which is the width of the line.
  ASSERT_EQ(lefts.size(), line.text.size() + 1);
  EXPECT_EQ(lefts.front(), 0);
  EXPECT_NEAR(lefts.back(), Typesetter::Measure(line).size.x, 0.01);
  for (size_t i = 1; i < line.text.size(); ++i) {
    Paragraph before = line;
    // The text is plain ASCII, so cutting it by bytes cuts it between characters.
    before.text.resize(i);
    EXPECT_NEAR(lefts[i], Typesetter::Measure(before).size.x, 0.01) << before.text;
  }
}

TEST(Typesetter, EachLanguageHasItsOwnFormsOfTheHanCharacters) {
  // A set drops equal pictures, so four entries mean that no two of the languages print these
  // characters alike.
  std::set<decltype(Bitmap::pixels)> prints;
  for (const char* tag : {"ja", "ko", "zh-CN", "zh-TW"}) {
    prints.insert(Typesetter::Print({.text = "直骨誤刃曜返", .languageTag = tag}, {}).pixels);
  }
  EXPECT_EQ(prints.size(), 4);
}

// Prints are remembered, and one that differs in any of what it is printed with must not be taken for another.
TEST(Typesetter, APrintIsTakenAgainOnlyForTheSameParagraphAndInk) {
  const Paragraph paragraph{.text = "Miaow 12"};
  const Typesetter::Ink ink{.color = Color::Hex(0xff0000), .outlineColor = Color::Hex(0x0000ff)};
  const auto print = [](const Paragraph& paragraph, const Typesetter::Ink& ink) {
    return Typesetter::Print(paragraph, ink).pixels;
  };
  const auto first = print(paragraph, ink);

  Paragraph larger = paragraph;
  larger.fontSize += 2;
  Paragraph marked = paragraph;
  marked.text = "Miaow <b>12</b>";
  Paragraph plain = marked;
  plain.rich = false;
  Typesetter::Ink green = ink;
  green.color = Color::Hex(0x00ff00);
  Typesetter::Ink outlined = ink;
  outlined.outlineWidth = 2;
  Typesetter::Ink sharper = ink;
  sharper.pixelsPerUnit = 2;
  for (const auto& [other, otherInk] :
       {std::pair{larger, ink}, {plain, ink}, {paragraph, green}, {paragraph, outlined}, {paragraph, sharper}}) {
    EXPECT_NE(print(other, otherInk), first);
  }
  // These two share their text and differ only in whether the tags count as markup.
  EXPECT_NE(print(plain, ink), print(marked, ink));
  // Asked for again after the others, the first paragraph must still get its own print.
  EXPECT_EQ(print(paragraph, ink), first);
}

}  // namespace
}  // namespace engine
