/*
 * Plays the beach: clams that wash up and are collected, the lesson that follows the first
 * parasol, and the restaurant that turns ingredients into clams. The restaurant tests stock exact
 * amounts of ingredients and compare the balance with the dish's own reward. Restarts and time
 * away show that the menu is kept and renewed on schedule.
 */
#include <set>

#include "data/spec/Options.h"
#include "engine/storage/Preferences.h"
#include "progression/tutorial/TutorialButton.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Theme.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/ItemSlot.h"
#include "world/EntityBound.h"
#include "world/beach/ClamController.h"
#include "world/beach/Cook.h"
#include "world/beach/CookSlot.h"
#include "world/beach/PopupCooking.h"
#include "world/pickups/DroppedCurrency.h"

namespace {

void BeachOpen(PlayerData& player) {
  SavedGame::Rich(player);
  player.gamePlayData.gardenUnlocked = player.gamePlayData.beachUnlocked = true;
}

int ClamsOnSand() {
  return static_cast<int>(
      std::ranges::count(DroppedCurrency::onField, CurrencyType::Clam, &DroppedCurrency::currencyType));
}

class BeachScenario : public Scenario {
 protected:
  void GoToBeach() {
    // The finger drags 450 units upward to bring the beach into view, and the wait lets the view
    // settle before anything is tapped.
    Swipe({270, 700}, {270, 250});
    Wait(1.5);
  }

  void OpenMenu() {
    GoToBeach();
    Tap("Restaurant");
    Until("PopupCooking");
  }

  static void Stock(int row, int servings) {
    // Adds to what is already held, so leftovers would count toward the next serving.
    for (const GameItem& item : Menu::Dish(row)->ingredients) Player().AddItem(item.id, item.amount * servings);
  }

  void Serve(int row) {
    Tap(Format("cookSlot{0}/buttonOrder", row));
    // A sale may open a reward window over the menu, which has to go before the next tap.
    if (PopupManager::IsOpened(Popup::Type::Reward)) Back();
  }
};

TEST_F(BeachScenario, ClamsWashUpOnlyOnAnOpenBeachAndOnlyWhileThereIsRoom) {
  StartPlaying([](PlayerData& player) {
    SavedGame::Rich(player);
    player.gamePlayData.gardenUnlocked = true;
  });
  GoToBeach();
  // On an open beach the first clam comes between 88 and 123 seconds, as checked below, so 125
  // would be enough if the beach were not closed.
  Wait(125);
  EXPECT_EQ(ClamsOnSand(), 0);
  Tap("buttonUnlock");
  Wait(88);
  EXPECT_EQ(ClamsOnSand(), 0);
  Until([] { return ClamsOnSand() == 1; }, 35);
  const int64_t before = Player().Clam();
  Tap("ClamCurrency");
  Until([&] { return Player().Clam() == before + 1; });

  const EntityBound& sand = EntityBound::Find("clam");
  // Starts at 1 to leave room for exactly one more clam. The 250 seconds that follow are enough
  // for two, so the count shows that the limit holds.
  for (int i = 1; i < ClamController::MAX_CLAM_COUNT; ++i) {
    DroppedCurrency::Drop(CurrencyType::Clam, 1, sand.Random(), &sand);
  }
  Wait(250);
  EXPECT_EQ(ClamsOnSand(), ClamController::MAX_CLAM_COUNT);
}

TEST_F(BeachScenario, TheFirstParasolBringsALessonThatEndsWithATapOnTheRestaurant) {
  StartPlaying(BeachOpen);
  Tap("buttonOrder");
  Tap("decorationTabRoot/tab3");
  // The group is tapped only when the parasol is out of sight, since a tap on an open group would
  // fold it.
  if (!Shown("PopupOrder/25_0_1")) Tap("group_25/buttonFold");
  Tap("PopupOrder/25_0_1");
  Tap("buttonBuy");
  Until("PopupDialogue");
  // The limit of 20 taps keeps a dialogue that does not end from holding the test forever.
  for (int taps = 0; taps < 20 && Shown("PopupDialogue"); ++taps) {
    Tap(Vec2{270, 800});
    Wait(0.5);
  }
  Until([] { return !TutorialButton::onTutorials.empty(); });
  Tap("Restaurant");
  Until("PopupCooking");
  EXPECT_TRUE(TutorialButton::onTutorials.empty());
  Tap("PopupCooking/buttonClose");
}

TEST_F(BeachScenario, ADishTakesItsIngredientsAndPaysUntilItIsSoldOut) {
  StartPlaying(BeachOpen);
  OpenMenu();
  const Cook& dish = *Menu::Dish(2);
  const int last = dish.ingredients.back().id;
  const int64_t before = Player().Clam();
  Stock(2, 3);
  // One piece short of three servings, so the first two are sold and the third is refused.
  Player().RemoveItem(last, 1);
  for (int i = 0; i < 3; ++i) Serve(2);
  EXPECT_EQ(Hud().Alert(), Localized("lack_ingredients"));
  EXPECT_EQ(Player().Clam(), before + 2 * dish.Reward());
  const auto& cells = PopupManager::Get<PopupCooking>().cookSlots[2]->slots;
  EXPECT_EQ(cells[0]->Amount().color, theme::kInk);
  // Only the last ingredient is lacking, so its amount alone is marked while the first keeps the
  // normal colour.
  EXPECT_EQ(cells[dish.ingredients.size() - 1]->Amount().color, theme::kBad);

  Player().AddItem(last, 1);
  Serve(2);
  for (const GameItem& item : dish.ingredients) EXPECT_EQ(Player().GetGameItem(item.id)->amount, 0);
  EXPECT_TRUE(Shown("cookSlot2/soldOutTag"));
  // With ingredients at hand again, being sold out is the only reason left to refuse.
  Stock(2, 1);
  Serve(2);
  EXPECT_EQ(Hud().Alert(), Localized("sold_out_alert"));
  EXPECT_EQ(Player().Clam(), before + 3 * dish.Reward());
}

TEST_F(BeachScenario, TheMenuOutlastsARestartAndIsRenewedOnTimeWhateverWasAskedForMeanwhile) {
  Earlier([&] {
    StartPlaying(BeachOpen);
    OpenMenu();
    Stock(0, 1);
    Serve(0);
    Wait(2);
  });
  StartAgain(3600);
  OpenMenu();
  // Row 0 starts with 12 servings, and the one sold before the restart is still missing. The reset
  // button brings it back.
  EXPECT_EQ(Menu::Servings(0), 11);
  Tap("resetButton");
  EXPECT_EQ(Menu::Servings(0), 12);

  Stock(1, 1);
  Serve(1);
  EXPECT_EQ(TextOf("cookSlot1/remainedOrderCount"), Localized("popup_restaurant_order_cnt", 6));
  // An hour has passed already, so this completes one interval since the menu was first drawn. Row
  // 1 is back at 7 then, which shows that the reset in between did not put the renewal off.
  Away(Option("RESTAURANT_RESET_INTERVAL") - 3600);
  Wait(2);
  EXPECT_EQ(TextOf("cookSlot1/remainedOrderCount"), Localized("popup_restaurant_order_cnt", 7));
}

TEST_F(BeachScenario, EveryRecipeIsDrawnOnItsOwnRowAndADamagedMenuIsDrawnAgain) {
  StartPlaying(BeachOpen);
  Menu::UpdatePriceDate();
  std::map<int, std::set<int>> rowsOfDish;
  for (int draw = 0; draw < 200; ++draw) {
    // No dish has the id 99, so the stored menu no longer makes sense and the next call has to
    // draw a new one.
    Preferences::SetInt("cook_id_1", 99);
    Menu::UpdatePriceDate();
    for (int row = 0; row < Menu::kRowCount; ++row) rowsOfDish[Menu::Dish(row)->id].insert(row);
  }
  // Dishes 1 to 5 belong to row 0, 6 to 12 to row 1 and the rest to row 2. A dish that was never
  // drawn has an empty set here and fails too.
  for (int id = 1; id <= 20; ++id) EXPECT_EQ(rowsOfDish[id], std::set{id <= 5 ? 0 : id <= 12 ? 1 : 2}) << id;
}

}  // namespace
