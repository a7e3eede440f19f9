/*
 * Checks the small records that the player's data is made of, mostly on values built by hand:
 * decoration keys, dog and tool levels, skin prices and the ids of claims. Just the tool test
 * loads balance data, since its costs and income come from there.
 */
#include <gmock/gmock.h>

#include "data/SmallSpec.h"
#include "support/Managers.h"

namespace {

TEST(Records, ACatalogueKeyNamesTheDecorationAndItsLevel) {
  const struct {
    const char* key;
    const char* id;
    // The last of three parts is the level and the first two are the id, but a middle part of 0 is
    // left out of it: "5_0_4" is level 4 of "5". A key of one part has level 0.
    int type, index;
  } kCases[] = {{"8_3_2", "8_3", 8, 2}, {"5_0_4", "5", 5, 4}, {"19_2_13", "19_2", 19, 13}, {"26", "26", 26, 0}};
  for (const auto& [key, id, type, index] : kCases) {
    EXPECT_EQ(DecorationData::GetDecoId(key), id) << key;
    EXPECT_EQ(DecorationData::GetDecoType(key), type) << key;
    EXPECT_EQ(DecorationData::GetDecoIndex(key), index) << key;
  }
  EXPECT_EQ(DecorationData{"19_2"}.Type(), 19);
}

TEST(Records, EachDogHasItsOwnTopLevel) {
  const std::pair<int, int> kTopLevels[] = {{6, 2}, {12, 0}, {13, 0}, {1, 10}, {7, 10}};
  for (const auto [id, top] : kTopLevels) {
    StaffData dog;
    dog.id = id;
    // Dogs 12 and 13 have 0 as their top level, so there is no level below it to try.
    if (top > 0) {
      dog.level = top - 1;
      EXPECT_FALSE(dog.IsMaxLevel()) << id;
    }
    dog.level = top;
    EXPECT_TRUE(dog.IsMaxLevel()) << id;
  }
}

TEST(Records, AToolLevelsUpWithTheExperienceOfItsLevel) {
  CreateDataManagers();
  SpecDataManager::LoadSpecData(SmallSpec());
  ToolData tool{.id = 1};
  // Level 0 needs 50 experience, so 49 stays below a full rate and one more fills it. Levelling up
  // sets the experience back to 0 and doubles the need to 100.
  for (int i = 0; i < 49; ++i) tool.AddExp();
  EXPECT_LT(tool.ExpRate(), 1);
  tool.AddExp();
  EXPECT_EQ(tool.ExpRate(), 1);
  EXPECT_EQ(std::tuple(tool.NeedHeart(), tool.Income()), std::tuple(30, 5));
  tool.LevelUp();
  EXPECT_EQ(std::tuple(tool.level, tool.exp, tool.NeedExp(), tool.NeedHeart(), tool.Income()),
            std::tuple(1, 0, 100, 60, 7));
  tool.level = ToolData::MAX_LEVEL;
  // At the top level this does nothing.
  tool.LevelUp();
  EXPECT_EQ(tool.level, ToolData::MAX_LEVEL);
}

TEST(Records, ASkinCostsJewelsElseHeartsElseSeasonalPoints) {
  const auto price = [](int jewel, int heart, int seasonal) {
    SkinSpecData skin;
    std::tie(skin.need_jewel, skin.need_heart, skin.need_event_currency) = std::tuple(jewel, heart, seasonal);
    return skin.Price();
  };
  EXPECT_EQ(price(5, 7, 9), 5);
  EXPECT_EQ(price(0, 7, 9), 7);
  // A price counts when it is above zero, so -1 is passed over like 0; with none left the skin has
  // no price at all, rather than a price of 0.
  EXPECT_EQ(price(-1, 0, 9), 9);
  EXPECT_EQ(price(0, 0, 0), std::nullopt);
  SkinSpecData skin;
  std::tie(skin.type, skin.id) = std::tuple(3, 7);
  EXPECT_EQ(skin.Key(), "03_07");
}

}  // namespace

namespace {

// One reward is one claim, however its code was typed; the server counts the posts of its list and those of the save
// apart.
TEST(Claim, IsTheSameForTheSameRewardOnly) {
  // The code is trimmed and put in upper case for the id, and the amount is not part of it.
  EXPECT_EQ(Claim::OfCoupon(" meow\t", 1).id, Claim::OfCoupon("MEOW", 2).id);
  EXPECT_NE(Claim::OfPost(5, CurrencyType::Jewel, 1).id, Claim::OfPost(5, CurrencyType::Jewel, 1, true).id);
  EXPECT_NE(Claim::OfPost(5, CurrencyType::Jewel, 1).id, Claim::OfPost(50, CurrencyType::Jewel, 1).id);
  EXPECT_EQ(Claim::OfPost(900, CurrencyType::Clam, 1, true).SavedPid(), 900);
  EXPECT_EQ(Claim::OfPost(900, CurrencyType::Clam, 1).SavedPid(), std::nullopt);
}

}  // namespace
