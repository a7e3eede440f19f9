/*
 * Plays through the album of cats and costumes, the cards that sell costumes, and the backpack.
 * Where something has to last, a first session runs inside Earlier and the same facts are checked
 * again after StartAgain. Prices and rewards are read from the game's own tables, so a change of
 * balance does not break the tests.
 */
#include "data/spec/SpecDataManager.h"
#include "shop/catalogue/LineItem.h"
#include "shop/store/PackageItem.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"

namespace {

class AlbumScenario : public Scenario {
 protected:
  // Lays a card for sale over the game, as the shop and the events' windows do.
  static void Offer(std::string_view key, PackageItem::eType type) {
    const View stall = kit::Column({}).Width(280).Named("stall");
    stall.Into(Hud().UICanvas->node());
    // The key must name a skin in the tables, because what GetSkinSpec returns is dereferenced
    // here.
    PackageItem::AddTo(stall.node(), *SpecDataManager::GetSkinSpec(key), type);
  }
};

TEST_F(AlbumScenario, ACatsRewardIsGivenOnce) {
  Earlier([&] {
    StartPlaying([](PlayerData& player) {
      SavedGame::Undisturbed(player);
      // Starting from nothing, the balance afterwards is the reward itself, and a second payment
      // would show at once.
      player.jewel = 0;
      // A cat that was met but not yet rewarded lights two badges, the album's and its own.
      player.collectionDatas.push_back({.key = "cat_2"});
    });
    EXPECT_TRUE(NotificationView::IsEnabled("collection"));
    EXPECT_TRUE(NotificationView::IsEnabled("collection_cat_2"));
    Tap("buttonCollections");
    // A cat not met yet is a black shape without a name.
    const Node& unmet = LineItem::Find("cat_3")->node();
    EXPECT_EQ(unmet.Find("itemIcon")->Get<Image>()->color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(unmet.Find("itemIcon")->alpha, 1);
    EXPECT_EQ(unmet.Find("itemName")->Get<Text>()->text(), "");
    Tap("PopupCollection/cat_3");
    EXPECT_EQ(TextOf("PopupItemDetail/itemName"), "?");
    Tap("buttonDone");

    Tap("PopupCollection/cat_2");
    Tap("buttonReward");
    EXPECT_FALSE(Shown("buttonReward"));
    EXPECT_EQ(Player().Jewel(), OptionInt("COLLECTION_CUSTOMER_REWARD"));
    Wait(1);
  });
  StartAgain();
  EXPECT_FALSE(NotificationView::IsEnabled("collection_cat_2"));
  Tap("buttonCollections");
  // The same card is opened once more after the restart, and the balance must not grow again.
  Tap("PopupCollection/cat_2");
  Tap("buttonDone");
  EXPECT_EQ(Player().Jewel(), OptionInt("COLLECTION_CUSTOMER_REWARD"));
}

TEST_F(AlbumScenario, ACostumeIsWornWhenBoughtAndChangedInTheAlbum) {
  Earlier([&] {
    StartPlaying(SavedGame::Rich);
    const int64_t jewels = Player().Jewel();
    Offer("01_03", PackageItem::eType::Shop);
    Tap("stall/buttonBuy");
    EXPECT_EQ(Player().Jewel(), jewels - SpecDataManager::GetSkinSpec("01_03")->need_jewel);
    EXPECT_FALSE(Shown("stall/buttonBuy"));
    Wait(1);
  });
  StartAgain();
  EXPECT_TRUE(Player().isSkinEquipped("01_03"));
  Tap("buttonCollections");
  Tap("paginationButtons/tab1");
  // Buying has already put the costume on, so the first tap takes it off and the second puts it
  // back.
  for (const bool worn : {false, true}) {
    Tap("PopupCollection/skin_01_03/buttonEquip");
    EXPECT_EQ(Player().isSkinEquipped("01_03"), worn);
  }
  // This costume is sold with an event, and its button answers with an alert.
  Tap("PopupCollection/skin_01_07/buttonEquip");
  EXPECT_EQ(Hud().Alert(), ToLocalizedString("ui_event_disabled"));
}

TEST_F(AlbumScenario, ACostumeLockedByPawPrintsSaysHowManyItNeeds) {
  StartPlaying([](PlayerData& player) {
    SavedGame::Rich(player);
    // With no paw prints collected, a costume that asks for any is certain to be locked.
    player.accumulatedFootPrint = 0;
  });
  // Takes the first costume that needs paw prints and belongs to no event, whichever that is in
  // the tables.
  const auto locked = std::ranges::find_if(SpecDataManager::GetSkinSpecDatas(), [](const SkinSpecData& skin) {
    return skin.need_foot > 0 && skin.event_type <= 0;
  });
  // Stops the test when there is none, since the end of the list must not be dereferenced below.
  ASSERT_NE(locked, SpecDataManager::GetSkinSpecDatas().end());
  Offer(locked->Key(), PackageItem::eType::Shop);
  Wait(0.1);
  EXPECT_EQ(TextOf("stall/status"), Localized("local_4") + " " + N0(locked->need_foot) + Localized("local_48"));
}

TEST_F(AlbumScenario, ACostumeIsNotSoldOnceItsEventHasEnded) {
  StartPlaying(SavedGame::Rich, DateTime(2026, 11, 23, 23, 59));
  const int64_t points = Player().SeasonalPoint();
  Offer("01_07", PackageItem::eType::PeriodicPackage);
  // The card was laid out at 23:59:00, while the event still ran. After 61 seconds it is a second
  // past midnight, when the event is over, so the tap must neither sell the costume nor take
  // points.
  Wait(61);
  Tap("stall/buttonBuy");
  EXPECT_FALSE(Player().isSkinExist("01_07"));
  EXPECT_EQ(Player().SeasonalPoint(), points);
  EXPECT_TRUE(Shown("stall/buttonLocker"));
}

TEST_F(AlbumScenario, EveryCostumeHasItsPreviews) {
  StartPlaying();
  for (const SkinSpecData& skin : SpecDataManager::GetSkinSpecDatas()) {
    for (int figure = 0; figure < 3; ++figure) EXPECT_TRUE(PackageItem::Preview(skin.Key(), figure)) << skin.Key();
  }
}

TEST_F(AlbumScenario, TheBackpackCountsWhatIsHeldAndExplainsItself) {
  StartPlaying(SavedGame::Furnished);
  Player().AddItem(10, 7);
  Tap("buttonLeft");
  Tap("buttonBackpack");
  EXPECT_EQ(TextOf("item_10/amount"), "7");
  // An item has its slot and a count of 0 even when none is held.
  EXPECT_EQ(TextOf("item_14/amount"), "0");
  Tap("buttonAboutSeafood");
  Until([] { return PopupManager::IsOpened(Popup::Type::Dialogue); });
}

}  // namespace
