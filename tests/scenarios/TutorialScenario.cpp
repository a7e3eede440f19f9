#include <random>

#include "cats/Customer.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/spec/Options.h"
#include "progression/tutorial/TutorialModel.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/MonoSwipe.h"
#include "world/WorldCamera.h"

namespace {

class TutorialScenario : public Scenario {
 protected:
  void StartTutorial() {
    Start();
    driver().PassTitle();
    Until("PopupDialogue");
  }

  void FollowUntilStep(int step) {
    for (int moves = 0; moves < 400 && TutorialModel::lastTutorialStep != step; ++moves) driver().FollowTutorial();
    ASSERT_EQ(TutorialModel::lastTutorialStep, step);
  }

  static void ExpectNothingLocked() {
    EXPECT_FALSE(MonoSwipe::locked);
    EXPECT_EQ(SpriteButton::buttonLock, "");
    EXPECT_FALSE(GameMain::Instance().IsFadeOn());
    EXPECT_FALSE(Shown("TutorialView/finger"));
  }

  void TapInWorld(Vec2 place) { Tap(Screen::ToWindow(Camera::Main()->WorldToScreen(place))); }

  // Takes every order and picks up every heart for a moment.
  void Serve() {
    for (Customer* cat : GameMain::Instance().GetInClassCustomers()) {
      if (cat->isWaiting) TapInWorld(cat->node().GetAll<BoxCollider>().front()->WorldBox().Center());
    }
    if (CanTap("SoftCurrency")) Tap("SoftCurrency");
    while (driver().FollowTutorial()) {
    }
    if (PopupManager::IsAnyOpened()) Back();
  }

  static std::string Summary() {
    return fmt::format("{} hearts, {} paw prints, {} toys, {} decorations, {} visits, guide {}", Player().Heart(),
                       Player().FootPrint(), Player().ToolCount(), Player().DecorationCount(),
                       GamePlay().cumulativeCustomerVisit, GamePlay().guideIndex);
  }
};

TEST_F(TutorialScenario, ANewPlayerLearnsServesBuysAToyAndFindsItAllAgain) {
  Earlier([&] {
    Start();
    driver().Onboard();
    ExpectNothingLocked();
    EXPECT_TRUE(Player().IsPurchased("8_1", 1));
    EXPECT_TRUE(Player().IsPurchased("18_1", 1));
    ASSERT_EQ(GamePlay().guideIndex, 2);

    for (int turns = 0; turns < 1000 && GamePlay().cumulativeCustomerVisit < 5; ++turns) Serve();
    ASSERT_GE(GamePlay().cumulativeCustomerVisit, 5);
    Tap("buttonGuide");
    while (driver().FollowTutorial()) {
    }
    Tap("PopupItemDetail/buttonBuy");
    ASSERT_TRUE(Player().IsToolExist(2));
    Wait(2);
    Preferences::SetString("test_summary", Summary());
  });
  StartAgain();
  EXPECT_EQ(Summary(), Preferences::GetString("test_summary"));
  EXPECT_FALSE(driver().FollowTutorial());
}

TEST_F(TutorialScenario, AQuitInTheMiddleStartsItAfresh) {
  Earlier([&] {
    StartTutorial();
    FollowUntilStep(6);
  });
  StartTutorial();
  EXPECT_EQ(Player().DecorationCount(), 0);
  FollowUntilStep(1);
  driver().FinishTutorial();
  Wait(2);
  EXPECT_FALSE(Shown("SoftCurrency")) << "the first run's heart has come back";
}

TEST_F(TutorialScenario, WhatTheSaveOwnsAlreadyNeedNotBeBoughtAgain) {
  // A save from another device or version may own the first seat and the first rat before its tutorial is through.
  options.prepare = [] {
    SavedGame::Install([](PlayerData& player) { player.gamePlayData.tutorialFinished = false; });
  };
  StartTutorial();
  driver().FinishTutorial();
  ExpectNothingLocked();
}

// A save that has come back from another device or an older version may be anywhere in the game with its tutorial
// still to do. Each of these puts one step to the test: it has done what the step asks already, or it keeps what the
// step points at from coming or from staying.
struct UnfinishedSave {
  int step;
  const char* name;
  SavedGame::Edit edit;
  // The dialogue that follows the step, when the step passes without a tap.
  const char* thenUntouched = nullptr;
  bool firstCatServed = true;
};

void Sell(PlayerData& player, std::string_view decoration) {
  std::erase_if(player.purchasedDecorationDataList,
                [&](const DecorationData& level) { return level.id == decoration; });
  std::erase_if(player.equippedDecorationDataList, [&](const DecorationData& level) { return level.id == decoration; });
}

const UnfinishedSave kUnfinishedSaves[] = {
    {1, "OwnsTheFirstSeat", [](PlayerData& player) { Sell(player, "18_1"); }, "tutorial_2"},
    // The first cat waits at the door of a house without a seat for good.
    {1, "CannotPayForTheFirstSeat",
     [](PlayerData& player) {
       Sell(player, "8_1");
       player.heart = 0;
     },
     nullptr, false},
    // The first cat sits down beside it, and would leave at once.
    {2, "HasACucumberInTheHall", [](PlayerData& player) { player.fieldData.spawnedGuestList = {3}; }},
    {3, "OwnsTheFirstRat", [](PlayerData& player) { Sell(player, "8_1"); }, "tutorial_5"},
    // The dogs call cats of their own, which take the other seats, may be served and drop hearts of their own.
    {4, "HasEveryDogAtWork", SavedGame::Furnished},
    // The first cat leaves without a heart when it is served.
    {5, "HasNoToyForTheFirstCat", [](PlayerData& player) { player.toolDatas.clear(); }, nullptr, false},
    // The thief may take the heart before the player does.
    {6, "HasAThiefInTheHall", [](PlayerData& player) { player.fieldData.spawnedGuestList = {4}; }},
    // Its quests are open, and the menu that the end of the tutorial shows must have them.
    {7, "IsInTheMiddleOfTheGame",
     [](PlayerData& player) {
       SavedGame::Rich(player);
       player.gamePlayData.guideIndex = 3;
     }},
    // The last page points at a guide that has nothing more to say.
    {8, "HasFinishedTheGuide", SavedGame::Undisturbed},
};

void PrintTo(const UnfinishedSave& save, std::ostream* out) { *out << save.name; }

class UnfinishedTutorial : public TutorialScenario, public testing::WithParamInterface<UnfinishedSave> {};

TEST_P(UnfinishedTutorial, EndsInNormalPlay) {
  options.prepare = [] {
    SavedGame::Install([](PlayerData& player) {
      GetParam().edit(player);
      player.gamePlayData.tutorialFinished = false;
    });
  };
  StartTutorial();
  if (const char* then = GetParam().thenUntouched) {
    FollowUntilStep(GetParam().step);
    Wait(1);
    EXPECT_TRUE(TutorialModel::Asked(then));
    EXPECT_FALSE(PopupManager::IsOpened(Popup::Type::Order));
  }
  driver().FinishTutorial();
  // The guide may have opened the window of its next task.
  for (int windows = 0; windows < 3 && PopupManager::IsAnyOpened(); ++windows) Back();
  ExpectNothingLocked();
  EXPECT_TRUE(Hud().CanProcess());
  EXPECT_TRUE(CanTap("buttonOrder"));
  EXPECT_EQ(GamePlay().cumulativeCustomerVisit > 0, GetParam().firstCatServed);
  EXPECT_EQ(Shown("buttonGuide"), GamePlay().guideIndex <= OptionInt("MAX_GUIDE_INDEX"));
  EXPECT_EQ(Shown("buttonQuest"), Player().FootPrint() >= OptionInt("MIN_FOOT_QUEST"));
}

INSTANTIATE_TEST_SUITE_P(Steps, UnfinishedTutorial, testing::ValuesIn(kUnfinishedSaves),
                         [](const auto& save) { return fmt::format("Step{}{}", save.param.step, save.param.name); });

class TutorialMonkey : public TutorialScenario, public testing::WithParamInterface<int> {};

// TUTORIAL_SEEDS=200 tries more.
int SeedCount() {
  const char* wanted = std::getenv("TUTORIAL_SEEDS");
  return ParseInt(wanted ? wanted : "").value_or(4);
}

TEST_P(TutorialMonkey, CannotJamIt) {
  options.seed = GetParam();
  StartTutorial();
  std::mt19937 dice(GetParam());
  const auto anywhere = [&] { return Vec2(dice() % options.width, dice() % options.height); };
  const auto onSomething = [&] {
    auto entries = Sight().Entries();
    std::erase_if(entries, [](const Sight::Entry& entry) { return !entry.tappable; });
    return entries.empty() ? anywhere() : entries[dice() % entries.size()].rect.Center();
  };
  for (int moves = 0; moves < 6000 && !GamePlay().tutorialFinished; ++moves) {
    switch (dice() % 8) {
      case 0: driver().FollowTutorial(); break;
      case 1: Back(); break;
      case 2: Swipe(anywhere(), anywhere(), 0.1); break;
      case 3: Swipe(onSomething(), anywhere()); break;
      case 4: Tap(anywhere()); break;
      default: Tap(onSomething());
    }
  }
  driver().FinishTutorial();
  EXPECT_TRUE(Player().IsPurchased("8_1", 1));
  EXPECT_TRUE(Player().IsPurchased("18_1", 1));
  ExpectNothingLocked();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMonkey, testing::Range(0, SeedCount()));

// Only a new facility's step holds the world still; the lesson's cat waits while the player looks round.
TEST_F(TutorialScenario, TheLessonLetsTheWorldBeSwipedAndGoesOnAfterwards) {
  StartTutorial();
  FollowUntilStep(5);
  Until("TutorialView/finger");
  EXPECT_FALSE(MonoSwipe::locked);
  Swipe({450, 480}, {100, 480});
  Wait(1);
  EXPECT_EQ(WorldCamera::X, 1);
  Swipe({100, 480}, {450, 480});
  Wait(1);
  EXPECT_EQ(WorldCamera::X, 0);
  driver().FinishTutorial();
  ExpectNothingLocked();
}

TEST_F(TutorialScenario, AStepWithoutPagesEndsAtOnce) {
  StartPlaying(SavedGame::Furnished);
  Hud().StartStep(99);
  Wait(0.1);
  EXPECT_EQ(TutorialModel::lastTutorialStep, 99);
  ExpectNothingLocked();
  Swipe({450, 480}, {100, 480});
  EXPECT_EQ(WorldCamera::X, 1);
}

TEST_F(TutorialScenario, TheServingStepStartedByHandAfterTheTutorialLeadsNowhere) {
  StartPlaying(SavedGame::Furnished);
  Hud().StartStep(5);
  Wait(2);
  EXPECT_FALSE(TutorialModel::Asked("tutorial_6"));
  ExpectNothingLocked();
}

TEST_F(TutorialScenario, ANewFacilityHoldsThePlayerButTheBackKeyLetsGo) {
  StartPlaying(SavedGame::Furnished);
  WorldCamera::SetForceX(1);
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, "tutorial_114");
  FollowUntilStep(114);
  EXPECT_TRUE(GameMain::Instance().IsFadeOn());
  Swipe({100, 480}, {450, 480});
  Tap("buttonLeft");
  EXPECT_EQ(WorldCamera::X, 1);
  Back();
  ExpectNothingLocked();
}

TEST_F(TutorialScenario, ATapOnTheNewFacilityOpensItsWindowAndEndsTheStep) {
  StartPlaying(SavedGame::Furnished);
  WorldCamera::SetForceX(1);
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, "tutorial_115");
  FollowUntilStep(115);
  Tap("prop_15");
  Tap("PopupPaperDesk/buttonClose");
  ExpectNothingLocked();
}

TEST_F(TutorialScenario, TheFingerOnANewFacilityWaitsForAWindowOverItToShut) {
  StartPlaying(SavedGame::Furnished);
  WorldCamera::SetForceX(1);
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, "tutorial_117");
  FollowUntilStep(117);
  EXPECT_TRUE(Shown("TutorialView/finger"));
  Tap("buttonCollections");
  EXPECT_FALSE(Shown("TutorialView/finger"));
  Tap("PopupCollection/buttonClose");
  EXPECT_TRUE(Shown("TutorialView/finger"));
  Tap("prop_17");
  Tap("PopupRefrigerator/buttonClose");
  ExpectNothingLocked();
}

}  // namespace
