/*
 * Sets the same short paragraphs with Glyphs::Set and with Typesetter::Measure and requires the
 * two to agree: on height and baseline exactly, on width within 0.01. For other paragraphs Set
 * must return nothing, which leaves them to the typesetter.
 */
#include "engine/text/Glyphs.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Paragraph Line(std::string text, float size = 24, std::string tag = "en", float wrapWidth = 0) {
  return {
      .text = std::move(text), .fontSize = size, .rich = true, .wrapWidth = wrapWidth, .languageTag = std::move(tag)};
}

// The game's fonts kern some pairs, among them figures and commas.
TEST(Glyphs, SetATextAsWideAsTypesettingItWhole) {
  // That makes 3 tags by 3 sizes by 12 texts, 108 comparisons. The wrapWidth of 0 that Line()
  // gives by default sets no limit, or Set would refuse these.
  for (const char* tag : {"en", "ru", "zh-TW"}) {
    for (const float size : {15.f, 24.f, 41.f}) {
      for (const char* text : {"50,000,280", "1234567890", "+17", "-3", "12.5%", "3:05", "126s", ",0,", "AVATAR",
                               "Lv.3", "Catalogue", "WAVY"}) {
        const Paragraph paragraph = Line(text, size, tag);
        const Typesetter::Metrics whole = Typesetter::Measure(paragraph);
        const std::optional<Glyphs::Line> line = Glyphs::Set(paragraph);
        ASSERT_TRUE(line) << text;
        EXPECT_NEAR(line->metrics.size.x, whole.size.x, 0.01) << tag << " " << size << " " << text;
        EXPECT_EQ(line->metrics.size.y, whole.size.y);
        EXPECT_EQ(line->metrics.baseline, whole.baseline);
        EXPECT_EQ(line->metrics.lines, 1);
      }
    }
  }
}

// An f joins the next letter into one glyph.
TEST(Glyphs, LeaveSpacesMarkupLigaturesAndOtherScriptsToTheTypesetter) {
  for (const char* text : {"", "7 cats", "1 234", "<b>12</b>", "office", "１２", "Кот", "고양이"}) {
    EXPECT_FALSE(Glyphs::Set(Line(text))) << text;
  }
  // The measured width is the border: with one unit less the line would have to wrap and Set
  // refuses it, with one more it is set.
  const float width = Typesetter::Measure(Line("50,000,280")).size.x;
  EXPECT_FALSE(Glyphs::Set(Line("50,000,280", 24, "en", width - 1)));
  EXPECT_TRUE(Glyphs::Set(Line("50,000,280", 24, "en", width + 1)));
}

}  // namespace
}  // namespace engine
