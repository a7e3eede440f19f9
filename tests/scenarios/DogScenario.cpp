/*
 * Watches the hired dogs do their jobs in the world, go to rest and come back. Helpers reach a
 * dog's saved record, its body and the target of its job by number; the fixture hires a dog
 * through the shop and shortens a shift by writing to the record. Long waits are skipped by
 * sending the game to the background or restarting it later, so rests are measured by the server
 * clock. Many checks allow a margin, because dogs have to walk and other events go on around them.
 */
#include "cats/Customer.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "guests/SpecialGuestController.h"
#include "guests/SpecialGuestModel.h"
#include "staff/dogs/Staff.h"
#include "staff/dogs/StaffController.h"
#include "staff/dogs/StaffModel.h"
#include "staff/dogs/StaffUIElement.h"
#include "staff/rats/Employee.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "world/WorldCamera.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/trash/Trash.h"
#include "world/trash/TrashController.h"

namespace {

// The gaps are filled by counting on: kGgotnam is 3, kCorgi 6, kPomeranian 7, kCocker 8 and
// kPoodle 9. Indicator names such as rest_3 are built from these numbers.
enum Dog { kBichon = 2, kGgotnam, kMaltese = 5, kCorgi, kPomeranian, kCocker, kPoodle, kHusky = 11 };

StaffData& Record(int dog) { return *Player().GetStaff(dog); }

// A dog without a body raises an error that names its number, rather than reading past the end of
// the list.
StaffModel& Body(int dog) {
  const auto& bodies = GameMain::Instance().staffController->staffModels;
  const auto body = std::ranges::find(bodies, dog, &StaffModel::dogId);
  if (body == bodies.end()) throw std::out_of_range(fmt::format("dog {} has no body", dog));
  return **body;
}

bool AtWork(int dog) { return Body(dog).node().ActiveInHierarchy(); }
// Null while the dog has nothing to do. The pointer is only good for the moment: pooled objects
// come back as others.
Component* TargetOf(int dog) { return Body(dog).node().Get<DogJob>()->target.get(); }

// The dog was hired a minute ago and has worked the given seconds of its shift; 100'000 is more
// than a shift, so it goes to rest at once. The values are copied into the function, as it runs
// after this call has returned.
SavedGame::Edit RichWith(int dog, int secondsWorked = 0) {
  return [=](PlayerData& player) {
    SavedGame::Rich(player);
    player.staffDatas.emplace_back(dog, Clock::Now().AddSeconds(-60)).activatedSecond = secondsWorked;
  };
}

class DogScenario : public Scenario {
 protected:
  // The assertion leaves only this helper when it fails; the calling test goes on.
  void Hire(int dog) {
    ASSERT_FALSE(AtWork(dog));
    Tap("buttonOrder");
    Tap("PopupOrder/tabs/tab2");
    Wait(0.3);
    Tap(fmt::format("PopupOrder/staff_{}", dog));
    Tap("buttonBuy");
    Until([=] { return AtWork(dog); });
  }

  void FinishShiftAndComeBack(int dog) {
    const std::string indicator = fmt::format("rest_{}", dog);
    EXPECT_FALSE(Shown(indicator));
    // The worked time is set to the full shift, so the rest begins within moments.
    Record(dog).activatedSecond = static_cast<int>(Staff::ActivateTime(Record(dog)));
    Until([=] { return !AtWork(dog); }, 3);
    Until(indicator, 2);
    // All but 10 seconds of the rest are skipped. After 2 more the dog must still be away, and the
    // remaining 8 or so fit into the wait of 10.
    Away(Staff::RestAmount(Record(dog)) - 10);
    Wait(2);
    EXPECT_FALSE(AtWork(dog));
    Until([=] { return AtWork(dog); }, 10);
    UntilGone(indicator, 2);
  }
};

TEST_F(DogScenario, EveryDogHasAPictureInTheWorld) {
  StartPlaying(SavedGame::Furnished);
  Wait(1);
  for (const StaffData& dog : Player().GetStaffDataList()) {
    EXPECT_TRUE(AtWork(dog.id) && Body(dog.id).spriteModel->sprite) << dog.id;
  }
}

TEST_F(DogScenario, TheHeartDogsDropHeartsAtHomeAndGatherThem) {
  StartPlaying(SavedGame::Rich);
  for (const auto [dog, home] : {std::pair{kBichon, "main"}, std::pair{kMaltese, "lab"}}) {
    Hire(dog);
    // For these dogs the first role value is the seconds between drops and the second the hearts
    // in each. One second before the drop is due there must be no target yet.
    const auto hearts = static_cast<int64_t>(Record(dog).RoleValue2());
    Wait(Record(dog).RoleValue1() - 1);
    EXPECT_FALSE(TargetOf(dog));
    Until([&] { return TargetOf(dog) != nullptr; }, 5);
    // The handle turns empty when this drop is taken away, which a plain pointer to a pooled
    // object could not tell.
    const Spawned<DroppedCurrency> drop = dynamic_cast<DroppedCurrency*>(TargetOf(dog));
    EXPECT_EQ(drop->Amount(), hearts);
    EXPECT_TRUE(EntityBound::Find(home).IsInBound(drop->Position()));
    const int64_t before = Player().Heart();
    Until([&] { return !drop; }, 10);
    // At least, not exactly: hearts from elsewhere may arrive during the wait.
    EXPECT_GE(Player().Heart(), before + hearts);
  }
}

TEST_F(DogScenario, ADogLetsGoOfAPickupThatHasBecomeAnother) {
  StartPlaying(RichWith(kBichon));
  // On the side away from the dog, so that it is still walking when the pickup is taken from it.
  const Vec2 farCorner{Body(kBichon).Position().x > 0 ? -5.f : 5.f, -6};
  DroppedCurrency& first = DroppedCurrency::Drop(CurrencyType::Heart, 1, farCorner, nullptr, false);
  Until([&] { return TargetOf(kBichon) == &first; }, 3);

  // The same object comes back under the dog's nose, where it must be left to land.
  first.Steal();
  CorePool().Despawn(first.node());
  DroppedCurrency& second = DroppedCurrency::Drop(CurrencyType::Heart, 1, Body(kBichon).Position());
  // The test has a point only if the pool hands out the same object again. The address is then
  // equal, yet the dog must see that its old target is gone.
  ASSERT_EQ(&second, &first);
  EXPECT_FALSE(TargetOf(kBichon));
  // Ends when the new pickup has landed or been taken, whichever is first; only landing is right.
  Until([&] { return second.spawned || second.pressed; }, 3);
  EXPECT_FALSE(second.pressed);
}

TEST_F(DogScenario, GgotnamClearsTrashEvenInTheLabAndRests) {
  StartPlaying(SavedGame::Rich);
  Hire(kGgotnam);
  GameMain::Instance().SpawnTrash("lab");
  const Spawned<Trash> trash = TrashController::trashesOnField.at(0);
  Until([&] { return !trash; }, 35);
  // The dog must have left the hall: it stands beyond its right edge. After the rest it is found
  // in the hall again.
  EXPECT_GT(Body(kGgotnam).Position().x, EntityBound::Main().rect.max.x);
  FinishShiftAndComeBack(kGgotnam);
  EXPECT_TRUE(EntityBound::Main().IsInBound(Body(kGgotnam).Position()));
}

TEST_F(DogScenario, ThePoodleTakesAnOrderAndRests) {
  StartPlaying(SavedGame::Rich);
  Hire(kPoodle);
  Until([] { return TargetOf(kPoodle) != nullptr; }, 120);
  const Spawned<Customer> cat = dynamic_cast<Customer*>(TargetOf(kPoodle));
  EXPECT_TRUE(cat->isWaiting);
  Until([&] { return !cat->isWaiting; }, 12);
  // The order counts as taken only with the dog beside the cat, not from across the room.
  EXPECT_LT(Distance(cat->Position(), Body(kPoodle).Position()), 0.5f);
  FinishShiftAndComeBack(kPoodle);
}

TEST_F(DogScenario, TheCockerSeesOffTheCucumberAndThenTheThiefAndRests) {
  StartPlaying(SavedGame::Rich);
  SpecialGuestController& guests = *GameMain::Instance().specialGuestController;
  SpecialGuestModel& cucumber = *guests.GetSpecialGuestModel("3");
  SpecialGuestModel& thief = *guests.GetSpecialGuestModel("4");
  // The thief is sent in first, so the order of arrival cannot explain why the cucumber is dealt
  // with first.
  for (const SpecialGuestModel* pest : {&thief, &cucumber}) {
    Player().AddCollection("special_" + pest->Key());
    guests.ActivateSpecial(pest->Key(), true);
  }
  Until([&] { return cucumber.IsTappable() && thief.IsTappable(); });

  Hire(kCocker);
  Until([&] { return !cucumber.IsTappable(); }, 120);
  // At the moment the cucumber is gone the thief has not been touched.
  EXPECT_EQ(thief.count, 0);
  Until([&] { return !thief.IsTappable(); }, 240);
  Wait(2);
  EXPECT_EQ(GamePlay().numberOfKicks, 2);
  EXPECT_FALSE(TargetOf(kCocker));
  FinishShiftAndComeBack(kCocker);
}

TEST_F(DogScenario, ThePomeranianCallsItsCatsInBatches) {
  StartPlaying(SavedGame::Rich);
  Hire(kPomeranian);
  const double hired = GameMain::ServerTime();
  std::vector<double> calls;
  GameEventManager::Listen(WorldEvent::SPAWN_CUSTOMER, &Body(kPomeranian), [&](const std::string& key) {
    // Server time is in milliseconds, so the calls are noted in seconds since the hiring. Calls by
    // others are left out.
    if (key == "pomeranian") calls.push_back((GameMain::ServerTime() - hired) / 1000);
  });
  const auto batch = static_cast<size_t>(Record(kPomeranian).RoleValue2());
  const double interval = Record(kPomeranian).RoleValue1();
  // One call more than a batch is needed, to measure the pause between two batches.
  Until([&] { return calls.size() > batch; }, 3 * interval);
  // Cats of a batch come a second apart, and the next batch starts one interval plus a second
  // after the last cat. With an interval of 30 and a batch of 3, the calls fall at 30, 31, 32 and
  // 63.
  EXPECT_NEAR(calls[0], interval, 1);
  EXPECT_NEAR(calls[batch - 1] - calls[0], batch - 1.0, 0.1);
  EXPECT_NEAR(calls[batch] - calls[batch - 1], interval + 1, 0.1);
}

TEST_F(DogScenario, TheHuskyGivesFeverForWhatIsLeftOfEachShift) {
  StartPlaying(RichWith(kHusky, 30));
  const float shift = Staff::ActivateTime(Record(kHusky));
  EXPECT_GT(Record(kHusky).activatedSecond, 30);
  // A shift that was begun earlier gives only its remaining seconds of fever, not the full length.
  EXPECT_NEAR(Employee::feverTime, shift - static_cast<float>(Record(kHusky).activatedSecond), 1.1);
  // Cleared, so that the value read after the rest can only stem from the new shift.
  Employee::feverTime = 0;
  FinishShiftAndComeBack(kHusky);
  EXPECT_NEAR(Employee::feverTime, shift - 2, 2);
}

TEST_F(DogScenario, ARestOutlastsARestartAndEndsByTheServerClock) {
  Earlier([&] {
    StartPlaying(RichWith(kGgotnam, 100'000));
    Until([] { return !AtWork(kGgotnam); }, 3);
    Wait(2);
  });
  StartAgain(300);
  Until("rest_3", 2);
  EXPECT_FALSE(AtWork(kGgotnam));
  const double left = GameMain::TimeUntil(Record(kGgotnam).takeRestDateTimeStr).TotalSeconds();
  const double rest = Staff::RestAmount(Record(kGgotnam));
  // The 300 seconds between the sessions count towards the rest; the margin covers the time spent
  // playing and loading.
  EXPECT_NEAR(left, rest - 300, 20);
  EXPECT_NEAR(std::stoi(TextOf("rest_3/remainedTime")), left, 2);
  // The cover shows the share still to go: with 300 of 600 seconds left it would be half filled.
  EXPECT_NEAR(Hud().staffUIElements[0]->blocker->fillAmount, left / rest, 0.01);
  Wait(left - 2);
  EXPECT_FALSE(AtWork(kGgotnam));
  Until([] { return AtWork(kGgotnam); }, 4);
}

TEST_F(DogScenario, ARestThatIsCutShortBringsTheDogBackWithAFreshCount) {
  StartPlaying(RichWith(kCocker, 100'000));
  Until([] { return !AtWork(kCocker); }, 3);
  Record(kCocker).ResetTakeRest();
  Until([] { return AtWork(kCocker); }, 0.1);
  // The old 100'000 must be gone, or the dog would go straight back to rest.
  EXPECT_EQ(Record(kCocker).activatedSecond, 1);
}

TEST_F(DogScenario, TheCorgiHandsOutTicketsOnceADayAndOtherwiseHostsTheBeeGame) {
  Earlier([&] {
    StartPlaying([](PlayerData& player) {
      RichWith(kCorgi)(player);
      player.gamePlayData.gardenUnlocked = true;
    });
    WorldCamera::SetForceX(-1);
    const int before = Player().GetFreeAd();
    Tap("Corgi/bubble");
    EXPECT_EQ(Player().GetFreeAd(), before + 1);
    Until("PopupReward");
    EXPECT_EQ(Scene::Root().Find("PopupReward")->Find("icon")->Get<Image>()->sprite(),
              ResourceManager::GetCurrentDogSprite(kCorgi)[0])
        << "the reward shows who gave it";
    Wait(1);
    Back();
    UntilGone("PopupReward");
    // With the bubble used up, a tap on the dog opens its game and gives no further ticket.
    Tap("Corgi");
    Until("PopupCorgi");
    EXPECT_EQ(Player().GetFreeAd(), before + 1);
    EXPECT_TRUE(Shown("Corgi/beeBubble"));
    Wait(2);
  });
  // A minute short of a day later, so the next tickets are not due yet.
  StartAgain(24 * 3600 - 60);
  WorldCamera::SetForceX(-1);
  Record(kCorgi).level = 2;
  // Even 22 seconds after the due time the bubble is still hidden; it has to come within the 4
  // that follow.
  Wait(GameMain::TimeUntil(GamePlay().corgiCouponDateTime).TotalSeconds() + 22);
  EXPECT_FALSE(Shown("Corgi/bubble"));
  Until("Corgi/bubble", 4);
  if (PopupManager::IsAnyOpened()) Back();
  const int before = Player().GetFreeAd();
  Tap("Corgi/bubble");
  // Level 2 hands out 3 tickets, where the newly hired dog gave 1.
  EXPECT_EQ(Player().GetFreeAd(), before + 3);
}

TEST_F(DogScenario, ANewDogPromisesAPresent) {
  StartPlaying(SavedGame::Rich);
  GameEventManager::Send(UIEvent::ENROLL_LOGIN_BONUS, "2");
  Until("PopupStaff");
  Wait(0.3);
  EXPECT_NE(TextOf("PopupStaff/content").find(ToLocalizedString("staff_name_2")), std::string::npos);
  EXPECT_NE(TextOf("PopupStaff/content").find("4 hours"), std::string::npos);
  Tap("PopupStaff/buttonConfirm");
  UntilGone("PopupStaff");
}

}  // namespace
