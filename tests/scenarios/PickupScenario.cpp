/*
 * Checks the life of pickups on the field: dropped, landed, stored, tapped, stolen, cleaned up and
 * restored after a restart. Place gives a test a landed pickup at once, while a plain Drop leaves
 * it in flight for a while, and several tests depend on that difference. StoredAmounts reads the
 * saved field back from the preferences, so a test can compare what lies there with what a restart
 * would bring.
 */
#include "progression/tutorial/TutorialButton.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/EntityBound.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/pickups/DroppedCurrencyFieldData.h"

namespace {

using enum CurrencyType;

constexpr Vec2 kOnTheRug{1, -4};
// A wait that is long enough for a dropped pickup to land and be stored.
constexpr double kFlightSeconds = 2;

class PickupScenario : public Scenario {
 protected:
  DroppedCurrency& Place(CurrencyType type, int64_t amount, Vec2 position = kOnTheRug) {
    // With false as the last argument the pickup is down and stored within the short wait, without
    // the usual flight.
    DroppedCurrency& pickup = DroppedCurrency::Drop(type, amount, position, nullptr, false);
    Wait(0.2);
    return pickup;
  }

  static Vec2 PointOf(const DroppedCurrency& pickup) {
    return Screen::ToWindow(Camera::Main()->WorldToScreen(pickup.Position()));
  }

  static std::vector<int64_t> StoredAmounts() {
    std::vector<int64_t> amounts;
    const auto stored = FromJson<DroppedCurrencyFieldData>(Preferences::GetString("heart_on_field"));
    // Text that cannot be parsed gives an empty list, the same as a field with nothing on it.
    if (stored)
      std::ranges::transform(stored->heartOnFields, std::back_inserter(amounts), &DroppedCurrencyInfo::amount);
    return amounts;
  }
};

using Amounts = std::vector<int64_t>;

TEST_F(PickupScenario, AHeartPaysDoubleOnceAndFliesToItsCounter) {
  StartPlaying(SavedGame::Rich);
  const int64_t before = Player().Heart();
  DroppedCurrency& heart = Place(Heart, 12);
  // Compared letter by letter, because saves already on a device hold this form. Renaming or
  // reordering a field fails here.
  EXPECT_EQ(Preferences::GetString("heart_on_field"),
            R"({"heartOnFields":[{"type":0,"position":{"x":1,"y":-4,"z":0},"amount":12}]})");

  Tap(PointOf(heart));
  // A second click on a pickup that is already taken must add nothing: 12 pays 24, not 48.
  heart.OnClick();
  EXPECT_EQ(Player().Heart(), before + 24);
  Until("FXCurrencyGet", 0.3);
  EXPECT_EQ(TextOf("FXCurrencyAmount/text"), "+24");
  Until([] { return Hud().hertUIRoot->scale.x > 1; }, 0.7);
  EXPECT_EQ(StoredAmounts(), Amounts{});
  UntilGone("FXCurrencyAmount/text", 1);
}

TEST_F(PickupScenario, OneTakenInFlightIsNeverStoredAndComesBackFromThePoolAsNew) {
  StartPlaying(SavedGame::Rich);
  DroppedCurrency& first = DroppedCurrency::Drop(Heart, 5, kOnTheRug, &EntityBound::Main());
  // The handle must turn false once its pickup has gone back to the pool, even though the same
  // object is used again at the same address.
  const Spawned<DroppedCurrency> held = first;
  Wait(0.5);
  Tap(PointOf(first));
  ASSERT_TRUE(first.pressed);
  Wait(kFlightSeconds);
  EXPECT_EQ(StoredAmounts(), Amounts{});

  // Dropped right on the corner of the lab, so a landing spot that strays would end up outside.
  DroppedCurrency& second = DroppedCurrency::Drop(Heart, 7, EntityBound::Lab().rect.max);
  ASSERT_EQ(&second, &first);
  EXPECT_FALSE(held);
  Wait(kFlightSeconds);
  EXPECT_TRUE(EntityBound::Lab().rect.Grown(0.01f).Contains(second.Position()));
  EXPECT_EQ(second.node().scale, (Vec2{1, 1}));
  EXPECT_EQ(StoredAmounts(), Amounts{7});
}

TEST_F(PickupScenario, TapsAreRefusedUnderAWindowInASwipeAndUnderTheTutorialsLock) {
  StartPlaying(SavedGame::Rich);
  DroppedCurrency& paw = Place(FootPrint, 1);
  DroppedCurrency& clam = Place(Clam, 1, {-4, -4});

  // The window stays open but is hidden along with its blocker. Nothing covers the paw, so the
  // refusal has to come from the open popup itself.
  PopupManager::OpenPopup(Popup::Type::Common);
  PopupManager::Blocker().SetActive(false);
  PopupManager::GetPopup(Popup::Type::Common)->node().visible = false;
  Tap(PointOf(paw));
  EXPECT_FALSE(paw.pressed);
  PopupManager::CloseLatest(true);

  // The press moves 24 pixels before it is released, which makes it a swipe. The scale must also
  // return to normal.
  Swipe(PointOf(paw), PointOf(paw) + Vec2{24, 0}, 1.5);
  Wait(1);
  EXPECT_FALSE(paw.pressed);
  EXPECT_EQ(paw.node().scale, (Vec2{1, 1}));

  // Sets the global lock and gives the clam the matching key in one step. Tapping the clam
  // releases the lock, after which the paw can be taken.
  clam.node().Get<TutorialButton>()->SetKey(SpriteButton::buttonLock = "this_one");
  Tap(PointOf(paw));
  EXPECT_FALSE(paw.pressed);
  Tap(PointOf(clam));
  EXPECT_TRUE(clam.pressed);
  Tap(PointOf(paw));
  EXPECT_TRUE(paw.pressed);
}

// The mouse is a finger only while its button is down, so a cursor left over the interface does not stop the dogs.
TEST_F(PickupScenario, ARestingCursorIsNoFingerOverTheInterface) {
  StartPlaying(SavedGame::Rich);
  DroppedCurrency& first = Place(FootPrint, 1);
  DroppedCurrency& second = Place(FootPrint, 1, {-1, -4});
  const Vec2 overCounter = Screen::FromCanvas(Hud().hertUIRoot->WorldPosition());

  Input::Move(overCounter);
  Wait(0.1);
  EXPECT_FALSE(Input::GetTouch().has_value());
  first.OnClick();
  EXPECT_TRUE(first.pressed);

  Input::Press(overCounter);
  Wait(0.1);
  second.OnClick();
  EXPECT_FALSE(second.pressed) << "a finger on the interface holds the dogs back";
  Input::Release(overCounter);
  Wait(0.1);
  second.OnClick();
  EXPECT_TRUE(second.pressed);
}

TEST_F(PickupScenario, ThievesAndCleanersSeeOnlyWhatHasLanded) {
  StartPlaying(SavedGame::Rich);
  const int64_t before = Player().Heart();
  DroppedCurrency& left = Place(Heart, 1, {-1, -4});
  Place(Heart, 10, {1, -4});
  DroppedCurrency::Drop(Heart, 100, {0, -4});
  // Both landed hearts are 1 away and the first one placed wins. The third falls exactly on the
  // spot but is still in flight, so it is passed over.
  EXPECT_EQ(DroppedCurrency::NereastDroppedCurrency({0, -4}, Heart), &left);
  EXPECT_EQ(DroppedCurrency::NereastDroppedCurrency({0, -4}, Clam), nullptr);
  EXPECT_EQ(DroppedCurrency::NereastDroppedCurrency({0, -4}, EntityBound::Lab()), nullptr);

  left.Steal();
  DroppedCurrency::CleanAll();
  Wait(kFlightSeconds);
  // The stolen heart pays nothing and the landed 10 pays double. The 100 was in the air during the
  // cleaning and is stored later.
  EXPECT_EQ(Player().Heart(), before + 20);
  EXPECT_EQ(StoredAmounts(), Amounts{100});
}

TEST_F(PickupScenario, TheFieldOutlastsRestartsEvenOnesBeforeItHasLandedAgain) {
  Earlier([&] {
    StartPlaying(SavedGame::Rich);
    Place(Heart, 12);
    Place(Clam, 3, {-4, -4});
  });
  Earlier([&] {
    Start();
    // Stops this run when the restored pickups are in flight and none has landed. The stored list
    // must keep both, or quitting now would lose them.
    Until([] { return static_cast<bool>(DroppedCurrency::lastDropped); });
    ASSERT_TRUE(DroppedCurrency::onField.empty());
    EXPECT_EQ(StoredAmounts(), (Amounts{12, 3}));
  });
  StartAgain();
  Wait(1.1);
  DroppedCurrency::RestoreField();
  Wait(kFlightSeconds);
  ASSERT_EQ(DroppedCurrency::onField.size(), 2u) << "what lies on the field is not restored twice";
  EXPECT_EQ(DroppedCurrency::onField[0]->Position(), kOnTheRug);
  // Takes the heart, so the clam's 3 is what remains stored.
  Tap("SoftCurrency");
  Wait(0.2);
  EXPECT_EQ(StoredAmounts(), Amounts{3});
}

TEST_F(PickupScenario, StoredRecordsThatMakeNoSenseAreSkipped) {
  StartPlaying([](PlayerData& player) {
    SavedGame::Rich(player);
    Preferences::SetString("heart_on_field", R"({"heartOnFields":[{"type":2,"amount":1},{"type":77,"amount":2},
        {"type":0,"amount":-3},{"type":1,"position":{"x":900,"y":-3},"amount":4}]})");
  });
  Wait(1.1);
  // Of the four records the last survives. Its x of 900 lies far outside, yet the pickup is kept
  // and must be found inside the lab.
  EXPECT_EQ(StoredAmounts(), Amounts{4});
  EXPECT_NE(DroppedCurrency::NereastDroppedCurrency({}, EntityBound::Lab()), nullptr);
}

}  // namespace
