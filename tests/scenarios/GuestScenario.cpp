/*
 * Follows the special guests from the moment they are due until they leave and come back.
 * StartWith builds a save in which everyone has been met and marks the chosen guests as due; Await
 * then waits until one can be tapped and turns the camera to its area. The tests tap the guest and
 * read the effect from the player's currencies and items, the alert line and the pickups on the
 * field, and ExpectToLeaveAndReturn covers the way out and the next visit. State is spread over
 * the player's save, Preferences and static members such as DroppedCurrency::onField, so a guest's
 * timer can be changed before the start or during play.
 */
#include "cats/Customer.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/spec/SpecDataManager.h"
#include "engine/storage/Preferences.h"
#include "guests/Cucumber.h"
#include "guests/SpecialGuestController.h"
#include "guests/Sponsor.h"
#include "guests/quiz/MathMan.h"
#include "guests/quiz/PopupMathMan.h"
#include "guests/sales/SalesPerson.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "world/WorldCamera.h"
#include "world/pickups/DroppedCurrency.h"

namespace {

// The values are the guests' ids: they form the model's key, the special_N names and the entries
// of the spawned list. A new guest put in the middle would shift the ids after it.
enum Guest { kSponsor = 1, kSalesPerson, kCucumber, kThief, kSheep, kMathMan, kCowWoman, kPenguin };
constexpr double kLongestWalk = 60;

SpecialGuestModel& Model(int guest) { return *GameMain::Instance().GetSpecialGuestModel(std::to_string(guest)); }
bool Present(int guest) { return Model(guest).node().ActiveSelf(); }
void MakeDue(int guest) {
  // A moment long past means that the waiting time is already over.
  Preferences::SetString(fmt::format("remained_time_special_{}", guest), "2020-01-01 00:00:00");
}
int Held(int item) { return Player().ItemInventory().AmountOf(item); }

std::vector<DroppedCurrency*> OnField(CurrencyType type) {
  // Filters a copy, so the game's own list stays whole. The pointers are borrowed from the field.
  std::vector<DroppedCurrency*> found = DroppedCurrency::onField;
  std::erase_if(found, [type](const DroppedCurrency* pickup) { return pickup->currencyType != type; });
  return found;
}

class GuestScenario : public Scenario {
 protected:
  // A player who knows everyone, with those guests due.
  void StartWith(const std::vector<int>& due, const SavedGame::Edit& edit = {}, DateTime now = {2026, 9, 20, 12}) {
    StartPlaying(
        [&](PlayerData& player) {
          SavedGame::Rich(player);
          player.staffDatas.clear();
          for (const CustomerSpecData& row : SpecDataManager::GetCustomerSpecDatas()) player.AddCollection(row.id);
          for (const int guest : due) {
            MakeDue(guest);
            // Or-ing keeps an area open once a guest in the list has opened it. With {7, 8}, a
            // plain assignment would let 8 close the garden that 7 had just opened.
            player.gamePlayData.gardenUnlocked |= guest == kCowWoman;
            player.gamePlayData.beachUnlocked |= guest == kPenguin;
          }
          // Runs last, so a test can override what was set above, such as the paw prints of the
          // rich save.
          if (edit) edit(player);
        },
        now);
  }

  void Await(int guest) {
    Until([=] { return Model(guest).IsTappable(); }, kLongestWalk);
    // The garden lies at X -1 and the beach at Y -1. Both axes are set on each call, which also
    // undoes the move made for an earlier guest.
    WorldCamera::SetForceX(guest == kCowWoman ? -1 : 0);
    WorldCamera::SetForceY(guest == kPenguin ? -1 : 0);
    Wait(1);
  }

  void TapGuest(int guest) { Tap("SpecialGuestController/" + Model(guest).node().name); }

  void TapUntilItLeaves(int guest) {
    // The limit leaves room for taps that do not count and stops the loop if the guest never
    // leaves: with countMax 5 it gives up after 15 taps, and the assertion below fails.
    for (int taps = 0; taps < 3 * Model(guest).countMax && Model(guest).IsTappable(); ++taps) TapGuest(guest);
    ASSERT_FALSE(Model(guest).IsTappable());
  }

  // Picks the first choice whose match with the answer equals the flag, and its index names the
  // button. With answer 7 and choices 7, 9, 4, true taps buttonAnswer0 and false taps
  // buttonAnswer1.
  void Answer(bool right) {
    const Question& asked = PopupManager::Get<PopupMathMan>().Asked();
    const auto choice =
        std::ranges::find_if(asked.choices, [&](int value) { return (value == asked.answer) == right; });
    Tap(fmt::format("buttonAnswer{}", choice - asked.choices.begin()));
  }

  // It walks out, stays away for its interval, and walks in again.
  void ExpectToLeaveAndReturn(int guest) {
    // The caller must already have made the guest leave.
    EXPECT_FALSE(Model(guest).IsTappable());
    Until([=] { return !Present(guest); }, kLongestWalk);
    EXPECT_EQ(std::ranges::count(Player().GetSpawnedGusetId(), guest), 0);
    // Skipping all but 20 seconds and waiting 10 stops 10 seconds short of the interval, so the
    // guest must still be away. Await then covers the rest and the walk in.
    Away(SpecDataManager::GetCustomerSpecData(fmt::format("special_{}", guest))->spawn_interval - 20);
    Wait(10);
    EXPECT_FALSE(Present(guest));
    Await(guest);
    EXPECT_EQ(Model(guest).count, 0);
    EXPECT_EQ(Model(guest).node().alpha, 1);
  }
};

TEST_F(GuestScenario, AGuestNeedsItsTimeItsPawPrintsItsAreaAndItsBalanceData) {
  StartWith({}, [](PlayerData& player) {
    player.accumulatedFootPrint = 0;
    MakeDue(kThief);
  });
  // The sheep is due and the save is rich in all else but paw prints; without its option it must
  // not come, even after the paw prints arrive below.
  SpecDataManager::Options.erase("MIN_PLAY_TIME_FIRST_SPAWN_SPECIAL_5");
  MakeDue(kSheep);
  Wait(20);
  EXPECT_TRUE(Player().GetSpawnedGusetId().empty());

  Player().AddCurrency(CurrencyType::FootPrint, 100);
  GamePlay().gardenUnlocked = true;
  Wait(6);
  // Comparing the whole list also shows that the sheep has stayed out.
  EXPECT_EQ(Player().GetSpawnedGusetId(), (std::vector<int>{kThief, kCowWoman}));
  EXPECT_FALSE(Present(kSponsor));
  Away(Option("MIN_PLAY_TIME_FIRST_SPAWN_SPECIAL_1"));
  Await(kSponsor);

  // 7 is kCowWoman. The request to send her off is refused with an exception and she stays.
  EXPECT_THROW(GameEventManager::Send(WorldEvent::INACTIVATE_SPECIAL_GUEST, "7"), std::invalid_argument);
  EXPECT_TRUE(Present(kCowWoman));
}

TEST_F(GuestScenario, SavedGuestsAreInPlaceAfterARestartAndTheOthersWalkInAgain) {
  Earlier([&] {
    StartWith({1, 2, 3, 4, 5, 6, 7, 8});
    Await(kPenguin);
    // None of the guests has the id 99, so the restart must get past a saved entry without a
    // guest.
    Player().AddSpawnedGuest(99);
    Wait(2);
  });
  StartAgain();
  Wait(0.1);
  for (int guest = kSponsor; guest <= kPenguin; ++guest) {
    EXPECT_TRUE(Present(guest)) << guest;
    // After 0.1 seconds the sponsor and the professor are still walking in, while the others
    // already stand where they can be tapped.
    EXPECT_EQ(Model(guest).IsTappable(), guest != kSponsor && guest != kMathMan) << guest;
  }
  EXPECT_TRUE(Cucumber::exist);
  EXPECT_TRUE(EntityBound::Find("cow_woman").IsInBound(Model(kCowWoman).Position()));
  EXPECT_TRUE(EntityBound::Penguin().IsInBound(Model(kPenguin).Position()));
}

TEST_F(GuestScenario, TheFirstTapIntroducesAGuestAndCountsAfterwards) {
  // StartWith would not do here: it adds every customer to the collection, and this guest must
  // still be unknown.
  StartPlaying([](PlayerData& player) {
    SavedGame::Rich(player);
    Preferences::DeleteKey("sales_person_encounter");
    MakeDue(kSalesPerson);
  });
  Await(kSalesPerson);
  TapGuest(kSalesPerson);
  Until("PopupItemDetail");
  EXPECT_TRUE(Player().IsCollectedCustomer("special_2"));
  EXPECT_FALSE(Shown("PopupDialogue"));
  Tap("PopupItemDetail/buttonClose");
  Until("PopupDialogue");
  EXPECT_FALSE(Shown("PopupSalesPerson"));
}

TEST_F(GuestScenario, TheSponsorDropsHeartsAndSeasonalPointsForAllButTheLastTap) {
  StartWith({kSponsor}, {}, DateTime(2026, 12, 24, 12));
  Await(kSponsor);
  TapGuest(kSponsor);
  EXPECT_TRUE(Model(kSponsor).gaugeRoot->ActiveSelf());
  // A finger would also hit the hearts at his feet.
  for (int tap = 0; tap < Model(kSponsor).countMax + 2; ++tap) Model(kSponsor).OnClick();
  Wait(2);
  EXPECT_FALSE(Model(kSponsor).gaugeRoot->ActiveSelf());
  // With countMax 5 there are 8 taps: one by finger and 7 direct clicks. The first 4 pay, the
  // fifth sends him off and the last 3 do nothing, which leaves 4 points and 4 hearts.
  EXPECT_EQ(std::ssize(OnField(CurrencyType::SeasonalPoint)), Model(kSponsor).countMax - 1);
  ASSERT_EQ(std::ssize(OnField(CurrencyType::Heart)), Model(kSponsor).countMax - 1);
  EXPECT_EQ(OnField(CurrencyType::Heart)[0]->Amount(), Sponsor::ExpectedReward());
  ExpectToLeaveAndReturn(kSponsor);
}

TEST_F(GuestScenario, ThePedlarPaysOnceOrIsSentAway) {
  StartWith({kSalesPerson});
  Await(kSalesPerson);
  TapGuest(kSalesPerson);
  Tap("PopupSalesPerson/buttonClose");
  TapGuest(kSalesPerson);
  // This is the total expected after the reward, worked out before the button changes the balance.
  // It serves again after the second visit, which must add nothing.
  const int64_t hearts = Player().Heart() + SalesPerson::ExpectedReward();
  Tap("buttonFreeReward");
  AcceptReward();
  EXPECT_EQ(Player().Heart(), hearts);
  ExpectToLeaveAndReturn(kSalesPerson);

  TapGuest(kSalesPerson);
  Tap("buttonKick");
  EXPECT_EQ(Player().Heart(), hearts);
  EXPECT_FALSE(Model(kSalesPerson).IsTappable());
}

TEST_F(GuestScenario, TheCucumberScaresWaitingCatsUntilHeIsShooedOut) {
  StartWith({});
  GameEventManager::Send(WorldEvent::SPAWN_CUSTOMER, "none");
  const auto aCatWaits = [] {
    return std::ranges::any_of(GameMain::Instance().GetInClassCustomers(), &Customer::isWaiting);
  };
  // A cat has to be waiting first, or the check after the cucumber's arrival would pass with
  // nobody scared.
  Until(aCatWaits, kLongestWalk);
  GameMain::Instance().specialGuestController->ActivateSpecial("3", true);
  Wait(0.1);
  EXPECT_FALSE(aCatWaits());
  EXPECT_EQ(Hud().Alert(), Localized("local_27"));

  TapUntilItLeaves(kCucumber);
  Wait(2);
  EXPECT_FALSE(Cucumber::exist);
  EXPECT_EQ(GamePlay().numberOfKicks, 1);
  EXPECT_EQ(OnField(CurrencyType::Pass).size(), 1);
  ExpectToLeaveAndReturn(kCucumber);
}

TEST_F(GuestScenario, TheThiefFollowsAHeartIntoTheLabAndLeavesThroughTheHall) {
  StartWith({kThief});
  Await(kThief);
  const int64_t hearts = Player().Heart();
  // The handle turns false once its pickup is gone, which is how the theft shows. The paw print is
  // there to prove that he takes hearts and leaves other pickups alone.
  const Spawned heart = DroppedCurrency::Drop(CurrencyType::Heart, 100, {12, -7}, &EntityBound::Lab());
  const Spawned print = DroppedCurrency::Drop(CurrencyType::FootPrint, 1, {0, -3});
  Until([&] { return !heart; }, kLongestWalk);
  EXPECT_EQ(Hud().Alert(), Localized("local_22"));
  EXPECT_EQ(Player().Heart(), hearts);
  EXPECT_TRUE(print);

  WorldCamera::SetForceX(1);
  TapUntilItLeaves(kThief);
  EXPECT_EQ(GamePlay().numberOfKicks, 1);
  Until([] { return EntityBound::Find("bridge_1").IsInBound(Model(kThief).Position()); });
  ExpectToLeaveAndReturn(kThief);
}

TEST_F(GuestScenario, TheThiefTurnsBackFromAHeartThatIsGoneBeforeHeHasLeftTheHall) {
  StartWith({kThief});
  Await(kThief);
  const Spawned heart = DroppedCurrency::Drop(CurrencyType::Heart, 100, {12, -7}, &EntityBound::Lab());
  // A stroll that is no longer running means he has broken off to go for the heart. It is taken
  // away half a second later, while he is on his way.
  Until([] { return !OnField(CurrencyType::Heart).empty() && !Model(kThief).strollRoutine.Running(); });
  Wait(0.5);
  heart->Steal();
  Wait(0.05);
  // He gets 0.05 seconds to notice. After that his position may not change at all, which it would
  // if he still made for the old spot.
  const Vec2 stopped = Model(kThief).Position();
  Wait(0.15);
  EXPECT_EQ(Distance(Model(kThief).Position(), stopped), 0);
}

TEST_F(GuestScenario, TheSheepCallsThreeCatsForEveryTap) {
  StartWith({kSheep});
  Await(kSheep);
  int called = 0;
  // The comparison adds 1 for each call meant for the sheep's cats and 0 for other customers.
  GameEventManager::Listen(WorldEvent::SPAWN_CUSTOMER, &Model(kSheep),
                           [&](const std::string& list) { called += list == "sheep"; });
  TapUntilItLeaves(kSheep);
  ExpectToLeaveAndReturn(kSheep);
  EXPECT_EQ(called, 3 * Model(kSheep).countMax);
}

TEST_F(GuestScenario, TheProfessorStaysUntilASumIsAnswered) {
  StartWith({kMathMan});
  Await(kMathMan);
  TapGuest(kMathMan);
  Answer(false);
  Tap("buttonRetry");
  Back();
  TapGuest(kMathMan);
  Answer(true);
  // Read after the right answer and before the button, so the difference is the doubled reward
  // alone: a reward of 500 must add 1000.
  const int64_t hearts = Player().Heart() + 2 * MathMan::ExpectedReward();
  Tap("buttonDoubleReward");
  AcceptReward();
  EXPECT_EQ(Player().Heart(), hearts);
  ExpectToLeaveAndReturn(kMathMan);
  EXPECT_EQ(OnField(CurrencyType::Pass).size(), 1);

  TapGuest(kMathMan);
  Answer(false);
  Tap("buttonGiveUp");
  EXPECT_EQ(Player().Heart(), hearts);
  EXPECT_FALSE(Model(kMathMan).IsTappable());
}

TEST_F(GuestScenario, TheMarketBuysOnlyWhatIsHeldAndRedrawsItsPrices) {
  StartWith({kCowWoman});
  Player().AddItem(2, 3);
  Await(kCowWoman);
  TapGuest(kCowWoman);
  Tap("item1/buttonPlus");
  Tap("buttonSell");
  EXPECT_EQ(Hud().Alert(), Localized("nothing_to_sell"));

  for (int tap = 0; tap < 4; ++tap) Tap("item2/buttonPlus");
  EXPECT_EQ(TextOf("item2/countText"), "3");
  // One is used up elsewhere while it is selected.
  Back();
  Player().RemoveItem(2, 1);
  TapGuest(kCowWoman);
  // Two prices are compared as a pair, so a redraw that happens to repeat one of them still counts
  // as a change.
  const auto prices = [] {
    return std::pair(Preferences::GetInt("item_price_1"), Preferences::GetInt("item_price_7"));
  };
  const auto first = prices();
  const int64_t hearts = Player().Heart();
  Tap("buttonSell");
  AcceptReward();
  // Three were selected but one was removed, so 2 are sold. Item 2 is paid at item_price_1, one
  // below its id: a price of 40 brings 80.
  EXPECT_EQ(Player().Heart() - hearts, 2 * first.first);
  EXPECT_EQ(Held(2), 0);

  const std::string stamp = Preferences::GetString("cow_woman_price_update");
  Tap("buttonReset");
  const auto second = prices();
  EXPECT_NE(second, first);
  // A redraw by button leaves the time stamp alone, so the timed redraw does not move back.
  EXPECT_EQ(Preferences::GetString("cow_woman_price_update"), stamp);
  Away(Option("COW_RESET_INTERVAL"));
  Wait(2);
  EXPECT_NE(prices(), second);
}

TEST_F(GuestScenario, ThePenguinsHaulsTakeTimeAndGrow) {
  StartWith({kPenguin});
  Await(kPenguin);
  TapGuest(kPenguin);
  EXPECT_EQ(Hud().Alert(), Localized("wait_for_fishing_2", 1, 59));

  const auto collect = [&](int haulsBefore, std::string_view button) {
    // Setting the count jumps straight to a later haul without fishing for those before it.
    GamePlay().fishRewardCount = haulsBefore;
    Away(Option("FISHING_INTERVAL") + 1);
    Tap("Penguin/bubbleTransform");
    Tap(button);
    UntilGone("Penguin/bubbleTransform");
    EXPECT_EQ(GamePlay().fishRewardCount, haulsBefore + 1);
    return std::array{Held(9), Held(10), Held(11), Held(14)};
  };
  // The arrays are running totals. The second haul adds 4 of each item, which is 2 doubled, and
  // the third adds 3 of each.
  EXPECT_EQ(collect(2, "buttonReward"), (std::array{1, 1, 0, 0}));
  EXPECT_EQ(collect(8, "buttonRewardDouble"), (std::array{5, 5, 4, 4}));
  EXPECT_EQ(collect(14, "buttonReward"), (std::array{8, 8, 7, 7}));
}

}  // namespace
