#include "engine/text/Typesetter.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

Typesetter::Metrics Set(const std::string& text, const std::string& tag, float wrapWidth = 0) {
  return Typesetter::Measure({.text = text, .wrapWidth = wrapWidth, .languageTag = tag});
}

TEST(Typesetter, LinesEndBetweenWordsButNotBeforeAUnit) {
  const struct {
    std::string tag, first, second;
  } cases[] = {{"th", "แมว", "โรงเรียน"}, {"ko", "큰 ", "고양이들이"}, {"en", "for ", "180 s"}};
  for (const auto& [tag, first, second] : cases) {
    // All but the last letter or so would fit on one line.
    const Typesetter::Metrics broken = Set(first + second, tag, Set(first + second, tag).size.x - 4);
    EXPECT_EQ(broken.lines, 2) << tag;
    EXPECT_NEAR(broken.size.x, Set(second, tag).size.x, 0.5) << tag;
    EXPECT_EQ(broken.missingGlyphs, 0) << tag;
  }
}

TEST(Typesetter, EachLanguageHasItsOwnFormsOfTheHanCharacters) {
  std::set<decltype(Bitmap::pixels)> prints;
  for (const char* tag : {"ja", "ko", "zh-CN", "zh-TW"}) {
    prints.insert(Typesetter::Print({.text = "直骨誤刃曜返", .languageTag = tag}, {}).pixels);
  }
  EXPECT_EQ(prints.size(), 4);
}

}  // namespace
}  // namespace engine
