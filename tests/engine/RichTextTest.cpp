/*
 * Checks that tags take no part in the length of a text or in the place where it is cut.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RichText, CountsAndCutsByVisibleCharacters) {
  const struct {
    const char* text;
    int length;
    int cutAt;
    const char* cut;
  } kCases[] = {
      {"a<b>b</b>", 2, 1, "a"},          {"a<b>b</b>", 2, 2, "a<b>b</b>"},
      {"<b>ab</b>", 2, 0, ""},           {"<b><color=#ff0000>ab</color></b>", 2, 1, "<b><color=#ff0000>a</color></b>"},
      {"<b>a</b>bc", 3, 2, "<b>a</b>b"}, {"<b>open", 4, 99, "<b>open</b>"},
      {"1<2<b>>", 4, 3, "1<2"},          {"</b>a<b>b</", 2, 3, "</b>a<b>b</</b>"},
      {"고양이", 3, 2, "고양"},          {"ที่น้ำดี", 3, 2, "ที่น้ำ"},
      {"e\u0301a", 2, 1, "e\u0301"},     {"a\xff\xe0\xb8", 3, 2, "a\xff"},
  };
  for (const auto& [text, length, cutAt, cut] : kCases) {
    EXPECT_EQ(RichTextLength(text), length) << text;
    EXPECT_EQ(RichTextSubString(text, cutAt), cut) << text;
  }
}
