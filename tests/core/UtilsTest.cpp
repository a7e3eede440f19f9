/*
 * Covers small helpers around numbers and text: weighted drawing, rounding, a counting tween and a
 * localized label. The last two need a scene and run the loop by hand to let time pass.
 */
#include "core/util/Utils.h"

#include <gmock/gmock.h>

#include "core/util/TweenEx.h"
#include "data/SmallSpec.h"
#include "engine/platform/Device.h"
#include "support/Managers.h"
#include "ui/widgets/LocalizedText.h"

namespace {

TEST(Utils, DrawsByWeight) {
  // No weights give -1, while weights that are all zero fall back to the first index.
  EXPECT_EQ(Utils::GetRandomProbIndex({}), -1);
  EXPECT_EQ(Utils::GetRandomProbIndex(std::array{0.f, 0.f}), 0);
  engine::Random::Seed(1);
  std::array<int, 3> draws{};
  for (int i = 0; i < 4000; ++i) ++draws.at(Utils::GetRandomProbIndex(std::array{1.f, 0.f, 3.f}));
  // Weight 1 of a total of 4 should take about 1000 of 4000 draws; the fixed seed keeps the result
  // repeatable.
  EXPECT_NEAR(draws[0], 1000, 100);
  EXPECT_EQ(draws[1], 0);
}

TEST(Utils, RoundsByTheFirstDecimal) {
  for (const auto [value, rounded] : {std::pair{2.45f, 2}, {2.5f, 3}, {-2.4f, -2}, {-2.6f, -3}, {0.f, 0}}) {
    EXPECT_EQ(Utils::GetNearInteger(value, 0.5f), rounded) << value;
  }
}

TEST(TweenEx, ACountEndsOnItsExactNumber) {
  Text& text = Scene::Load("Test").AddChild<Text>("counter", "", Text::Style());
  // A double cannot hold this end value, so the last text has to come from the integer itself.
  // Halfway the count is near 4.6 quintillion or beyond, hence the leading digit 4 to 8.
  TweenEx::TextLong(text, 0, INT64_MAX - 1, 1, N0);
  Loop::Run(0.5);
  EXPECT_THAT(text.text(), testing::MatchesRegex("[4-8],.*"));
  Loop::Run(1);
  EXPECT_EQ(text.text(), "9,223,372,036,854,775,806");
}

TEST(LocalizedText, OneMadeBeforeTheBalanceDataIsFilledOnceItHasLoaded) {
  Device::SetLanguage("en");
  Text& text = Scene::Load("Test").AddChild<Text>("label", "", Text::Style());
  text.node().Add<LocalizedText>("hello");
  Loop::Step();
  EXPECT_EQ(text.text(), "");
  SpecDataManager::LoadSpecData(SmallSpec());
  Loop::Step();
  // No argument was given, so the placeholder stays in the text.
  EXPECT_EQ(text.text(), "Hello, {0}");
}

}  // namespace
