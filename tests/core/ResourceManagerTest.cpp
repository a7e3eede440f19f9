/*
 * Looks sprites up by name for a new player, with and without skins, and checks that the rows of
 * the balance data have a picture. A lookup hands back a sprite that can be tested for existence,
 * and an unknown key or id gives an empty one rather than an error.
 */
#include "core/ResourceManager.h"

#include <gtest/gtest.h>

#include "support/Managers.h"

using namespace ResourceManager;

TEST(ResourceManager, ASkinDressesOnlyThoseItCoversAndLoadsNoPixels) {
  LoadNewPlayer();
  EXPECT_EQ(GetCurrentCatSprite(6)[2].Name(), "cat06_02");
  Player().SetSkin(eSkinType::Cat, 3);
  Player().SetSkin(eSkinType::Dog, 11);
  // Cat skin 3 has a picture for cat 6 but not for cat 5, which keeps its plain sprite below.
  EXPECT_EQ(GetCurrentCatSprite(6)[2].Name(), "skin01_03_cat06_02");
  EXPECT_EQ(GetCurrentCatSprite(5)[2].Name(), "cat05_02") << "a cat of another skin type";
  EXPECT_EQ(GetCurrentDogSprite(2)[0].Name(), "dog02_00") << "a skin without pictures";
  // Finding a sprite must not bring its texture into memory.
  EXPECT_EQ(Gpu::PeakTextureBytes(), 0u);
}

TEST(ResourceManager, EveryRowHasItsPictureAndStrangersHaveNone) {
  LoadNewPlayer();
  for (const auto& row : SpecDataManager::GetDecorationSpecDatas()) {
    EXPECT_TRUE(GetDecorationSprite(row.type, row.id)) << row.type << " " << row.id;
  }
  for (const auto& row : SpecDataManager::GetToolSpecDatas()) EXPECT_TRUE(GetToolSprite(row.id)) << row.id;
  // Counts through the enumerators up to this one, so an icon added after it is not covered until
  // the bound moves.
  for (int icon = 0; icon <= static_cast<int>(CommonResource::SummerEventCurrency); ++icon) {
    EXPECT_TRUE(Common(static_cast<CommonResource>(icon)));
  }
  EXPECT_EQ(GetTalkerSprite("penguin").Name(), "specialguest08_00");
  EXPECT_EQ(GetTalkerSprite("staff_name_14").Name(), "dog14_01");
  for (const char* key : {"", "staff_name_0", "staff_name_15", "staff_name_x"})
    EXPECT_FALSE(GetTalkerSprite(key)) << key;
  for (const int id : {-1, 0, 7}) EXPECT_FALSE(GetPostBoxItemSprite(static_cast<ePostId>(id))) << id;
}
