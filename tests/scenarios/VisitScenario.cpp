/*
 * Plays cat visits through the running game, from the door to a seat, an order, a toy made by a
 * rat, the payment and the walk home. The tests start with OpenHouse, then let game time pass with
 * Until and Wait and change stock, options or trash in between. What an event led to is read from
 * the shared game objects behind Game(), Line() and Rat() and from the player's data. Cats are
 * pooled, so a Spawned handle, not a plain pointer, tells when one has gone.
 */
#include "cats/Customer.h"
#include "cats/CustomerSpawner.h"
#include "cats/WatingSystem.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "staff/rats/Employee.h"
#include "staff/rats/EmployeeController.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "world/EntityBound.h"
#include "world/WorldCamera.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/pickups/ItemDrop.h"
#include "world/trash/Trash.h"
#include "world/trash/TrashController.h"

namespace {

constexpr double kLongWalk = 120;

GameMain& Game() { return GameMain::Instance(); }
WatingSystem& Line() { return *Game().watingSystem; }
Employee& Rat(int index = 0) { return *Game().employeeController->employees.at(index); }
// Returns a reference, so a test can assign to the option in place while the game runs.
float& OptionAt(const std::string& key) { return SpecDataManager::Options.at(key); }

// Adds the decoration at level 1 without charging for it. The event follows the data, so that
// whoever handles it finds the purchase already there.
void Buy(const std::string& id) {
  Player().AddDecoration({id, 1});
  GameEventManager::Send(WorldEvent::UPDATE_PROPS, id);
}

size_t CountNodes(const Node& node) {
  size_t count = 1;
  for (const auto& child : node.children()) count += CountNodes(*child);
  return count;
}

// A house with one seat, one rat and the first toy, which is all that cats order. No trash appears by itself.
class VisitScenario : public Scenario {
 protected:
  // With knowEveryCat false the cats are missing from the collection, and the first order taken
  // from one opens its introduction, which the test then has to close.
  void OpenHouse(bool knowEveryCat = true) {
    StartPlaying([](PlayerData& player) {
      SavedGame::Undisturbed(player);
      player.staffDatas.clear();
    });
    OptionAt("MIN_FOOT_TRASH_SPAWN") = 1e9;
    for (const CustomerSpecData& row : SpecDataManager::GetCustomerSpecDatas()) {
      if (knowEveryCat) Player().AddCollection(row.id);
    }
  }

  // The next cat to show its order.
  Customer& Ordering() {
    const auto& inside = Line().inClassCustomerList;
    Until([&] { return std::ranges::any_of(inside, &Customer::isWaiting); }, kLongWalk);
    return **std::ranges::find_if(inside, &Customer::isWaiting);
  }

  // Sends the next cat's order to the rats, and gives the seconds that the first rat takes over it.
  double TimeNextToy() {
    // The toy is fixed to 1 before the click, so that two timings can be compared. The first rat
    // must be idle and take the order within OnClick itself; if it were still in Wait when Until
    // first looks, the result would be about zero.
    Customer& cat = Ordering();
    cat.ToolId = 1;
    cat.OnClick();
    const double start = Time::Now();
    Until([] { return Rat().State == Employee::eState::Wait; });
    return Time::Now() - start;
  }
};

TEST_F(VisitScenario, AServedCatIsIntroducedPaysAndGoesHome) {
  OpenHouse(false);
  const Spawned<Customer> cat = Ordering();
  // The one seat is taken, so this cat has to queue, and it becomes the front of the waiting list.
  GameEventManager::Send(WorldEvent::SPAWN_CUSTOMER, "promote");
  Customer* next = Line().waitingCustomerList.front();
  Until([&] { return next->State == Customer::CatState::Idle; }, kLongWalk);
  EXPECT_LT(Distance(next->Position(), GameMain::doorPoint + Vec2{0, 1.1f}), 0.01f);

  Tap("Customer/bubbleRoot");
  EXPECT_EQ(Rat().State, Employee::eState::Run);
  EXPECT_TRUE(Player().IsCollectedCustomer(fmt::format("cat_{}", cat->CatId)));
  Tap("PopupItemDetail/buttonClose");

  Until("FXToolCreated/toy");
  // The seat changes hands when the cat pays, not when it is gone: the list still holds it as the
  // toy appears and holds the next cat once the heart has dropped, while the first is still on its
  // way out.
  EXPECT_EQ(Line().inClassCustomerList, std::vector{cat.get()});
  Until([] { return !DroppedCurrency::onField.empty(); });
  EXPECT_EQ(DroppedCurrency::onField[0]->Amount(), Player().GetTool(1)->Income() + Player().HeartIncrease());
  EXPECT_EQ(Player().GetTool(1)->exp, 1);
  EXPECT_EQ(GamePlay().cumulativeCustomerVisit, 1);
  EXPECT_EQ(Line().inClassCustomerList, std::vector{next});
  Until([&] { return !cat; }, kLongWalk);
}

TEST_F(VisitScenario, ACatWhoseToyIsMissingStormsOutAndComesBackAsNew) {
  OpenHouse();
  Customer& cat = Ordering();
  // The player doesn't own toy 2, and the event makes the seated cat look at the stock again.
  cat.ToolId = 2;
  GameEventManager::Send(WorldEvent::UPDATE_TOOLS);
  Until("Customer/notiNegative");
  cat.OnGetFocus();
  Tap("Customer/bubbleRoot");
  EXPECT_EQ(Hud().Alert(), Localized("local_53", SpecDataManager::GetToolSpec(2)->name()));
  EXPECT_TRUE(Shown("Customer/fxNegative"));
  EXPECT_EQ(std::ranges::count(Line().inClassCustomerList, &cat), 0);

  const Spawned<Customer> leaving = cat;
  Until([&] { return !leaving; }, kLongWalk);
  EXPECT_TRUE(DroppedCurrency::onField.empty());
  EXPECT_EQ(GamePlay().cumulativeCustomerVisit, 0);

  // The pool hands out the very same object, so whatever the angry exit left on it would show
  // here. An unfinished walk, for one, would move it during the two seconds.
  ASSERT_EQ(Game().customerSpawner->SpawnCustomer(""), &cat);
  const Vec2 start = cat.Position();
  Wait(2);
  EXPECT_EQ(cat.Position(), start);
  EXPECT_EQ(cat.State, Customer::CatState::Idle);
  EXPECT_EQ(cat.node().sorting->layer, Layer::Default);
  EXPECT_FALSE(cat.isWaiting || cat.node().Find("fxNegative")->ActiveSelf() ||
               cat.node().Find("bubbleRoot")->ActiveSelf());
}

TEST_F(VisitScenario, ANewSeatLetsTheNextCatIn) {
  OpenHouse();
  // Two cats must be queuing, so that a count of 2 inside shows that the new seat let in one of
  // them and not both. No time passes after Buy: the event itself seats the cat.
  Until([] { return Line().waitingCustomerList.size() >= 2; }, kLongWalk);
  Buy("8_2");
  EXPECT_EQ(Line().inClassCustomerList.size(), 2u);
}

TEST_F(VisitScenario, CatsComeOnlyWhenTheirConditionsHoldAndTheirCallerCalls) {
  OpenHouse();
  // Draws up to 500 cats and tells whether one of them meets the condition. Each goes back to the
  // pool before the next is drawn; its CatId can still be read afterwards. A false result rests on
  // chance, and 500 draws make a miss unlikely.
  const auto comes = [](const std::string& option, auto isWanted) {
    for (int tries = 0; tries < 500; ++tries) {
      Customer& cat = *Game().customerSpawner->SpawnCustomer(option);
      CustomerSpawner::Despawn(cat);
      if (isWanted(*SpecDataManager::GetCustomerSpecData(fmt::format("cat_{}", cat.CatId)))) return true;
    }
    return false;
  };
  const auto needsToy = [](const CustomerSpecData& row) { return row.tool_1 == "2"; };
  const auto needsCall = [](const CustomerSpecData& row) { return !row.need_key.empty(); };
  EXPECT_FALSE(comes("", needsToy));
  Player().AddTool({.id = 2});
  EXPECT_TRUE(comes("", needsToy));

  // So many paw prints are given so that a lack of them is not what keeps these cats away; the
  // call is then what makes the difference.
  Player().AddCurrency(CurrencyType::FootPrint, 100'000);
  EXPECT_FALSE(comes("", needsCall));
  EXPECT_TRUE(comes("promote", needsCall));

  // This comes last, because SpawnCustomer now gives null and the helper above dereferences its
  // result.
  CustomerSpawner::OrderableToolIds.clear();
  EXPECT_EQ(Game().customerSpawner->SpawnCustomer(""), nullptr);
}

TEST_F(VisitScenario, ACatVisitsTheBeachAndLeavesAClamThere) {
  OpenHouse();
  Buy("23");
  // With the one chance at 0 and the other at 100, the detour no longer depends on luck.
  OptionAt("PROB_CUSTOMER_NOTHING") = 0;
  OptionAt("PROB_CUSTOMER_FOOT_BEACH_TREE") = 100;
  const Spawned<Customer> cat = Ordering();
  cat->OnClick();
  // The first drop is the payment for the toy and the second is the clam. The cat's position is
  // read as soon as the clam falls, while it is still at the beach.
  Until([] { return DroppedCurrency::onField.size() == 2; }, kLongWalk);
  EXPECT_TRUE(EntityBound::Find("beach_tree").IsInBound(cat->Position()));
  EXPECT_EQ(DroppedCurrency::onField[1]->currencyType, CurrencyType::Clam);
  EXPECT_EQ(DroppedCurrency::onField[1]->targetBound, &EntityBound::Beach());
  Until([&] { return !cat; }, kLongWalk);
}

TEST_F(VisitScenario, ASecondBoostRunsItsFullTime) {
  OpenHouse();
  const Customer& cat = Ordering();
  OptionAt("SEC_DURATION_FLOWER_BED") = 10;
  // The boosts start at 0 and 8 seconds and last 10 each. The second check, at 16, would see
  // normal speed if the first boost's end at 10 had stopped the second. The last check, at 20, is
  // past the second's end at 18.
  for (int boost = 0; boost < 2; ++boost) {
    Game().StartFlowerBedFever();
    Wait(8);
    EXPECT_EQ(cat.Speed(), 1.5f);
  }
  Wait(4);
  EXPECT_EQ(cat.Speed(), 1);
}

TEST_F(VisitScenario, OrdersWaitForAFreeRat) {
  OpenHouse();
  for (const char* id : {"8_2", "8_3", "18_2"}) Buy(id);
  const auto& inside = Line().inClassCustomerList;
  Until([&] { return std::ranges::count_if(inside, &Customer::isWaiting) == 3; }, kLongWalk);
  for (Customer* cat : inside) cat->OnClick();
  // Both rats start together on toys of the same size and finish together, so the count goes from
  // 0 straight to 2. The third order then falls to the first rat, and the second stays idle.
  Until([] { return GamePlay().cumulativeCustomerVisit > 0; });
  EXPECT_EQ(GamePlay().cumulativeCustomerVisit, 2);
  EXPECT_EQ(Rat(0).State, Employee::eState::Run);
  EXPECT_EQ(Rat(1).State, Employee::eState::Wait);
  Until([] { return GamePlay().cumulativeCustomerVisit == 3; });
}

TEST_F(VisitScenario, AHungryRatIsSlowUntilItIsFed) {
  OpenHouse();
  WorldCamera::SetForceX(1);
  const double usual = TimeNextToy();
  EXPECT_NEAR(usual, SpecDataManager::GetToolSpec(1)->task_size, 0.1);
  EXPECT_FALSE(CanTap("prop_18_1"));

  // The last meal is moved back by exactly the hunger interval, so the rat turns hungry without a
  // long wait.
  GamePlay().employeeLastMealTime[1] = GameMain::ServerDateTime().AddSeconds(-Option("EMPLOYEE_HUNGRY_INTERVAL"));
  Until("hungerBubble");
  EXPECT_NEAR(TimeNextToy(), 4 * usual, 0.2);
  // Hunger makes the work four times as long and the fever halves that: a toy of 3 seconds would
  // take 12, then 6.
  Employee::feverTime = 600;
  EXPECT_NEAR(TimeNextToy(), 2 * usual, 0.2);

  Player().SubCurrency(CurrencyType::Heart, Player().Heart());
  Tap("prop_18_1");
  Tap("PopupEmployee/button");
  EXPECT_EQ(Hud().Alert(), Localized("ui_alert_need_heart"));
  EXPECT_TRUE(Rat().hungry);

  // Exactly the price is given, so a balance of 0 afterwards shows that the meal was charged once.
  Player().AddCurrency(CurrencyType::Heart, OptionLong("COST_FOR_FEED_1"));
  Tap("PopupEmployee/button");
  EXPECT_FALSE(PopupManager::IsAnyOpened());
  EXPECT_FALSE(Rat().hungry);
  EXPECT_EQ(Player().Heart(), 0);
}

TEST_F(VisitScenario, TooMuchTrashDrivesCatsAwayUntilItIsTidied) {
  OpenHouse();
  for (int piece = 0; piece < 24; ++piece) Game().SpawnTrash("lab");
  Game().SpawnTrash("main");
  Until([] { return Hud().Alert() == Localized("local_54"); }, kLongWalk);

  // The pointer is taken before the tap removes the piece. Trash[24] is the 25th piece counted
  // from zero, the one in the hall, and the second interaction with it must neither count nor pay
  // again.
  Trash* inHall = TrashController::GetNereast({});
  Tap("Trash[24]");
  inHall->OnInteract();
  Ordering();
  EXPECT_EQ(GamePlay().cumulativeCleaningAmount, 1);
  ASSERT_EQ(DroppedCurrency::onField.size(), 1u);
  EXPECT_EQ(DroppedCurrency::onField[0]->Amount(), Trash::ExpectedReward());

  // Ten more join the 24 that are left, but the sum expected below is for MAX_TRASH_COUNT pieces,
  // each at twice the usual reward. It is credited within CleanAll, before any time passes.
  for (int piece = 0; piece < 10; ++piece) Game().SpawnTrash("");
  const int64_t hearts = Player().Heart();
  TrashController::CleanAll();
  EXPECT_EQ(Player().Heart() - hearts, 2 * TrashController::MAX_TRASH_COUNT * Trash::ExpectedReward());
  Wait(1);
  EXPECT_EQ(TrashController::GetNereast({}), nullptr);
  EXPECT_EQ(Player().playerData.fieldData.trashOnField, 0);
}

TEST_F(VisitScenario, ADroppedItemGoesIntoTheBackpackOnce) {
  OpenHouse();
  ItemDrop& drop = ItemDrop::Drop(3, {0, -4});
  Tap("ItemDrop");
  // Interacting again with a drop that has been picked up must not add a second item.
  drop.OnInteract();
  Until("FXItemGet");
  UntilGone("FXItemGet");
  EXPECT_EQ(Player().GetGameItem(3)->amount, 1);
  EXPECT_FALSE(Shown("ItemDrop"));
}

TEST_F(VisitScenario, LongPlayReusesItsNodes) {
  OpenHouse();
  for (const char* id : {"8_2", "8_3", "18_2", "14", "15"}) Buy(id);
  const auto serveFor = [&](int seconds) {
    for (int second = 0; second < seconds; ++second) {
      for (Customer* cat : Game().GetInClassCustomers()) cat->OnClick();
      DroppedCurrency::CleanAll();
      Wait(1);
    }
  };
  // Of the world alone: windows are built when they are first needed.
  const auto pooledNodes = [] {
    return CountNodes(*Game().customerEntityRoot) + CountNodes(*Game().fxRoot) + CountNodes(Scene::Backstage());
  };
  // The first 300 seconds fill the pools. Nodes that were made anew for each visit, instead of
  // being reused, would pile up over the 600 that follow.
  serveFor(300);
  const size_t warm = pooledNodes();
  const int visits = GamePlay().cumulativeCustomerVisit;
  serveFor(600);
  // Without enough visits in between, a steady node count would prove nothing.
  EXPECT_GT(GamePlay().cumulativeCustomerVisit, visits + 10);
  // A busier moment than any before takes a few more.
  EXPECT_LT(pooledNodes(), warm * 3 / 2);
}

}  // namespace
