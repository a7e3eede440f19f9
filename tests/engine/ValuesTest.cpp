/*
 * Checks how dates, spans, numbers and JSON documents turn into text and back. Well-formed input
 * has to survive the round trip unchanged. Dates and integers refuse malformed text, while JSON
 * puts up with wrong members but not with a wrong document.
 */
#include <gmock/gmock.h>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

TEST(DateTime, ReadsBackItsTextAndRefusesAnyOther) {
  const DateTime leap(2028, 2, 29, 23, 59, 58);
  EXPECT_EQ(leap.ToString(), "2028-02-29 23:59:58");
  EXPECT_EQ(DateTime::Parse("2028-02-29T23:59:58"), leap);
  EXPECT_EQ(leap.AddSeconds(2).Date(), DateTime(2028, 3, 1));
  // A millisecond before 1970 belongs to the second before it, so the division has to round down,
  // not toward zero.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToString(), "1969-12-31 23:59:59");
  // A time past the end of the calendar stays in its last year instead of overflowing.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1e300).Year(), 9999);
  // A Moment drops the fraction of a second without rounding, so 0.9 s more changes nothing.
  EXPECT_EQ(*Moment(leap.AddSeconds(0.9)), leap);
  for (const char* text : {"", "soon", "2027-02-29 00:00:00", "2026-13-01 00:00:00", "2026-01-01 24:00:00",
                           "2026/01/01 00:00:00", "-026-01-01 00:00:00", "2026-01-01 00:00:00 "}) {
    EXPECT_TRUE(Moment::Parse(text).empty()) << text;
  }
  // This is 26 h, 1 min and 1.9 s: the hours run on past 24 and the fraction is cut off.
  EXPECT_EQ(TimeSpan::FromSeconds(26 * 3600 + 61.9).Countdown(), "26:01:01");
  EXPECT_EQ(TimeSpan::FromSeconds(-5).Countdown(), "00:00:00");
}

TEST(Format, FillsWhatItCanAndShowsTheRest) {
  // The "{0}" put in for {1} is not filled again, and places without a value stay as they are.
  // Doubled braces are no escape: the inner {0} becomes 3 and the outer pair remains.
  EXPECT_EQ(Format("{1} of {0}, {2} {x} {{0}} {", 3, "{0}"), "{0} of 3, {2} {x} {3} {");
  EXPECT_EQ(N0(-123456), "-123,456");
  EXPECT_EQ(N0(1234567), "1,234,567");
  // 0.25 is exact in binary, so this is a true half, and it goes up.
  EXPECT_EQ(Fixed(0.25, 1), "0.3");
  EXPECT_EQ(ParseInt("007"), 7);
  for (const char* text : {"", "1.5", "1 ", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

struct Leaf {
  int small = 7;
  int64_t large = 0;
  JSON_MEMBERS(small, large)
};

struct Tree : Leaf {
  std::string name;
  float share = 0.1f;
  Moment planted;
  std::array<int, 2> pair{1, 2};
  std::vector<Leaf> leaves;
  JSON_MEMBERS_AFTER(Leaf, name, share, planted, pair, leaves)
};

TEST(Json, WritesMembersInOrderAndReadsThemBack) {
  // The large number is one below the top of int64_t and would lose its last digits on a way
  // through double. The share is a float and must still come out as 0.1.
  const std::string text = R"({"small":1,"large":9223372036854775806,"name":"é \"{\\\u000a","share":0.1,)"
                           R"("planted":"2026-12-26 16:35:00","pair":[3,4],"leaves":[{"small":2,"large":-3}]})";
  EXPECT_EQ(ToJson(FromJson<Tree>(text).value()), text);
}

struct Reals {
  float share = 0;
  double amount = 0;
  JSON_MEMBERS(share, amount)
};

TEST(Json, WritesEveryZeroAsZeroSoThatItReadsBackTheSame) {
  // Negative zero equals zero but usually prints with a minus sign, so both are written, as float
  // and as double.
  for (const double zero : {-0.0, 0.0}) {
    const std::string text = ToJson(Reals{.share = static_cast<float>(zero), .amount = zero});
    EXPECT_EQ(text, R"({"share":0,"amount":0})");
    EXPECT_EQ(ToJson(FromJson<Reals>(text).value()), text);
  }
  EXPECT_EQ(ToJson(FromJson<Reals>(R"({"share":-0.0,"amount":-0.5})").value()), R"({"share":0,"amount":-0.5})");
}

TEST(Json, ForgivesWrongMembersButNotWrongDocuments) {
  // Numbers out of range stop at the limit of their type, members of the wrong type keep their
  // defaults, and the short pair replaces just its first element. The 3 among the leaves becomes a
  // default Leaf, and the unknown member is skipped.
  const auto tree = FromJson<Tree>(R"({"small":1e40,"large":18446744073709551615,"name":5,"share":null,)"
                                   R"("planted":"x","pair":[9],"leaves":[3,{"small":"a"}],"other":{}})");
  EXPECT_EQ(ToJson(tree.value()),
            R"({"small":2147483647,"large":9223372036854775807,"name":"","share":0.1,)"
            R"("planted":"","pair":[9,2],"leaves":[{"small":7,"large":0},{"small":7,"large":0}]})");
  // The brackets are balanced, so their depth is the only reason to refuse this one.
  const std::string deep = R"({"leaves":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& text : std::vector<std::string>{"", "[]", "null", "{", "{} x", deep}) {
    EXPECT_FALSE(FromJson<Tree>(text));
  }
}

}  // namespace
}  // namespace engine
