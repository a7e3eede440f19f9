/*
 * Plays the shop and the pass through their buttons, then compares the wallet, the texts on screen
 * and the costumes in the world with amounts worked out beforehand. Purchases that must fail go
 * through ExpectRefusal and those that must succeed through TakeReward. Tests that span a restart
 * put the first session in Earlier and go on after StartAgain, so what they find then has to come
 * from saved state.
 */
#include "data/spec/SpecDataManager.h"
#include "shop/pass/PassPack.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"

namespace {

constexpr double kHour = 60 * 60;

class ShopScenario : public Scenario {
 protected:
  // A refusal shows by two signs: the alert has the localized text of this key, and no reward
  // window is up. A button that did nothing would fail on the alert.
  void ExpectRefusal(const std::string& button, std::string_view alertKey) {
    Tap(button);
    EXPECT_EQ(Hud().Alert(), ToLocalizedString(alertKey)) << button;
    EXPECT_FALSE(Shown("PopupReward"));
  }

  // Whether a character shows a frame of that costume.
  static bool IsWornInWorld(std::string_view key) {
    return std::ranges::any_of(Scene::Root().GetAll<SpriteRenderer>(), [&](const SpriteRenderer* figure) {
      // The closing underscore ends the key: "02_01" looks for names that begin with skin02_01_,
      // so an id such as 02_011 would not match.
      return figure->ActiveAndEnabled() && figure->sprite.Name().starts_with(fmt::format("skin{}_", key));
    });
  }
};

TEST_F(ShopScenario, APriceIsTakenOnlyWithItsGoods) {
  StartPlaying([](PlayerData& player) {
    SavedGame::Rich(player);
    player.jewel = 420;
    player.heart = player.clam = 0;
  });
  for (const std::string source : {"SHOP", "CLAM"}) {
    SpecDataManager::Options[source + "_INCOME_BASE"] = 999;
    // Without an increase per foot the income stays at its base, so the 999 clams expected below
    // do not depend on how far the player has come.
    SpecDataManager::Options[source + "_INCOME_INCREASE_PER_FOOT"] = 0;
  }
  Tap("buttonShop");
  EXPECT_TRUE(Shown("jewelUIRoot"));
  ExpectRefusal("heart_3/buttonPurchase", "ui_not_enough_currency_jewel");
  ExpectRefusal("clam_1/buttonPurchase", "ui_need_unlock_beach");
  EXPECT_EQ(Player().Jewel(), 420);

  GamePlay().beachUnlocked = true;
  TakeReward("heart_2/buttonPurchase");
  TakeReward("clam_1/buttonPurchase");
  Tap("PopupShop/tab1");
  TakeReward("ad_ticket_5/buttonPurchase");
  EXPECT_EQ(Player().Jewel(), 0);
  EXPECT_EQ(Player().Heart(), 2677);
  EXPECT_EQ(Player().AccumulatedHeart(), 0);
  EXPECT_EQ(Player().Clam(), 999);
  EXPECT_EQ(Player().GetFreeAd(), 5);
  Back();
  EXPECT_TRUE(Shown("footPrintUIRoot"));
  EXPECT_FALSE(Shown("jewelUIRoot"));
}

TEST_F(ShopScenario, TheFreeJewelsComeOnceIn24Hours) {
  const std::string button = "daily_jewel_50_ad/buttonPurchase";
  Earlier([&] {
    StartPlaying(SavedGame::Undisturbed);
    // Starting from zero makes the 50 and 100 below the gift alone.
    Player().SubCurrency(CurrencyType::Jewel, Player().Jewel());
    Tap("buttonShop");
    Tap("PopupShop/tab1");
    EXPECT_FALSE(Shown("ad_ticket_5"));
    TakeReward(button);
    Tap(button);
    EXPECT_EQ(TextOf("daily_jewel_50_ad/playerInfo"), Localized("shop_free_jewel_remained_time_1", 24));
  });
  // Half an hour short of the day, so the text counts 30 minutes instead of 24 hours. The Away
  // below adds the missing half.
  StartAgain(23.5 * kHour);
  Tap("buttonShop");
  Tap("PopupShop/tab1");
  Tap(button);
  EXPECT_EQ(Player().Jewel(), 50);
  EXPECT_EQ(TextOf("daily_jewel_50_ad/playerInfo"), Localized("shop_free_jewel_remained_time_2", 30));
  Away(kHour / 2);
  Wait(1);
  TakeReward(button);
  EXPECT_EQ(Player().Jewel(), 100);
}

TEST_F(ShopScenario, ABoughtCostumeIsWornAtOnceAndAfterARestart) {
  Earlier([&] {
    StartPlaying(SavedGame::Rich);
    Tap("buttonShop");
    Tap("PopupShop/tab2");
    EXPECT_FALSE(IsWornInWorld("02_01"));
    TakeReward("PopupShop/skin_02_01/buttonBuy");
    EXPECT_TRUE(IsWornInWorld("02_01"));
    EXPECT_FALSE(Shown("PopupShop/skin_02_01"));
  });
  StartAgain();
  EXPECT_EQ(Player().Jewel(), 50'000 - SpecDataManager::GetSkinSpec("02_01")->need_jewel);
  EXPECT_TRUE(IsWornInWorld("02_01"));

  Tap("buttonShop");
  Tap("PopupShop/tab2");
  EXPECT_FALSE(Shown("costumeNotice"));
  // Once the player owns the costumes that belong to no event, the notice takes their place.
  for (const SkinSpecData& spec : SpecDataManager::GetSkinSpecDatas()) {
    if (spec.event_type == 0) Player().AddSkin(static_cast<eSkinType>(spec.type), spec.id);
  }
  Until("costumeNotice");
}

TEST_F(ShopScenario, EachTrackOfThePassIsClaimedInOrderAndOnce) {
  Earlier([&] {
    StartPlaying(SavedGame::Rich);
    Tap("buttonPass");
    // 27 points pay for level 1 (10) and level 2 (12); the 5 left over count towards the 14 of
    // level 3. So normal_2 is reached but out of order, and normal_3 is not reached.
    Player().AddCurrency(CurrencyType::Pass, 10 + 12 + 5);
    EXPECT_EQ(TextOf("pointGauge"), "5/14");
    ExpectRefusal("normal_2", "ui_alert_prev_reward_first");
    ExpectRefusal("normal_3", "pass_is_unreached");
    TakeReward("normal_1");
    TakeReward("normal_2");
    // The tracks keep separate order: claiming normal_1 does not open special_2.
    ExpectRefusal("special_2", "ui_alert_prev_reward_first");
  });
  StartAgain();
  Tap("buttonPass");
  ExpectRefusal("normal_2", "pass_already_rewarded");

  Player().AddCurrency(CurrencyType::Pass, 1000);
  EXPECT_EQ(TextOf("pointGauge"), "MAX");
  for (int level = 3; level <= 8; ++level) TakeReward(fmt::format("normal_{}", level));
  EXPECT_FALSE(PassPack::IsFinished());
  for (int level = 1; level <= 8; ++level) TakeReward(fmt::format("special_{}", level));
  EXPECT_TRUE(PassPack::IsFinished());
  // 140 jewels on top of the 50,000 of the rich save, claimed across both sessions.
  EXPECT_EQ(Player().Jewel(), 50'000 + 20 + 30 + 40 + 50);
  EXPECT_EQ(Player().playerData.accumulatedFootPrint, 5'000 + 5 + 6 + 7 + 8 + 20 + 20);
  for (const char* key : {"01_01", "02_01", "03_01", "01_06", "02_04", "03_04"}) {
    EXPECT_TRUE(Player().isSkinExist(key)) << key;
  }
}

}  // namespace
