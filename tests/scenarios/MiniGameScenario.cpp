/*
 * Plays the four minigames through taps and swipes, and checks scores, continues, rewards and a
 * clean return to the main screen. Launch starts the game on a quiet save, the helpers play a win
 * or a loss in one game, and ExpectLeft closes a visit. Payouts are measured as the difference
 * between holdings before and after, so a test must read them before it plays. The last tests
 * cover popups that come due during a game and leaving at different moments.
 */
#include "core/GameEventManager.h"
#include "data/spec/Options.h"
#include "minigames/basketball/BasketballCourt.h"
#include "minigames/basketball/MiniGameBasketball.h"
#include "minigames/bee/Flyer.h"
#include "minigames/bee/MiniGame.h"
#include "minigames/bee/PopupRoulette.h"
#include "minigames/cards/Card.h"
#include "minigames/cards/MiniGameMatchCard.h"
#include "minigames/shuffle/Cup.h"
#include "minigames/shuffle/MiniGameFindGoal.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"

namespace {

Vec2 OnWindow(Vec2 canvasPoint) { return Screen::ToWindow(Screen::FromCanvas(canvasPoint)); }

// Adds up three consecutive item ids, so 9 covers 9, 10 and 11. The reward may fall on any of the
// three, which is why tests compare the sum.
int ItemsHeld(int first) {
  int total = 0;
  for (int id = first; id < first + 3; ++id) total += Player().ItemInventory().AmountOf(id);
  return total;
}

int Total(const SeafoodGame& game) { return game.Haul()[0].amount + game.Haul()[1].amount + game.Haul()[2].amount; }

class MiniGameScenario : public Scenario {
 protected:
  // Nothing of this player's earns hearts or items by itself.
  void Launch(std::string_view game) {
    StartPlaying(SavedGame::Rich);
    Hud().StartMiniGame(game);
  }

  void ExpectLeft() {
    // Long enough for any forgotten timer to show itself.
    for (const double seconds : {0.1, 8.0}) {
      // The second round looks again 8 seconds after the first, so something that opens late or
      // runs on also fails the test.
      Wait(seconds);
      EXPECT_FALSE(MiniGame::IsOpened);
      EXPECT_FALSE(PopupManager::IsAnyOpened());
      EXPECT_TRUE(Hud().CurrencyCanvas->Enabled());
      EXPECT_TRUE(CanTap("buttonOrder"));
    }
  }

  // Punches a creature of that kind, which is put in the paw's way.
  template <class Creature>
  void Punch() {
    Node& game = Hud().miniGame->node();
    // Needs at least one active creature of the kind, because the search result below is used
    // without a check.
    const auto creatures = game.GetAll<Creature>();
    // The tap comes first: the creature is then set 70 units along the arm's own axis, in the
    // direction the arm has after the tap.
    Tap("buttonPunch");
    (*std::ranges::find_if(creatures, &Creature::ActiveAndEnabled))
        ->SetPosition(game.Find("arm")->WorldTransform() * Vec2{0, 70});
    Wait(1);
  }

  void WinBees() {
    Tap("buttonConfirm");
    for (int bee = 0; bee < 3; ++bee) Punch<Bee>();
  }

  void LoseBees() {
    Tap("buttonConfirm");
    // Alternating gives two bees, one short of the three that win, so it is the second butterfly
    // that loses the game.
    for (int pair = 0; pair < 2; ++pair) {
      Punch<Bee>();
      Punch<Butterfly>();
    }
  }

  static Cup& FindCup(bool answer) {
    const auto cups = Hud().miniGameFindGoal->node().GetAll<Cup>();
    // The result is dereferenced unchecked, so a cup with the wanted flag must exist.
    return **std::ranges::find(cups, answer, &Cup::isAnswer);
  }

  void Guess(bool right) {
    // The cups can be judged once the alert is up; an earlier tap would not count as a guess.
    Until("MiniGameFindGoal/alert");
    Tap(FindCup(right).node().name);
  }

  static std::vector<Card*> CardsWith(int face) {
    std::vector<Card*> cards = Hud().miniGameMatchCard->node().GetAll<Card>();
    std::erase_if(cards, [face](const Card* card) { return card->index != face; });
    return cards;
  }

  void ClearDeal(int pairs) {
    // The highest face shows that a deal of this size is on the table. The emptiness check must
    // come before the index, and the second card has to exist and be unlocked.
    Until([pairs] { return !CardsWith(pairs).empty() && !CardsWith(pairs)[1]->locked; });
    Wait(0.5);
    // Taps both cards of a face in turn, so no pair is missed and the combo keeps growing.
    for (int face = 1; face <= pairs; ++face) {
      for (const Card* card : CardsWith(face)) Tap(card->node().name);
    }
    Wait(0.3);
  }

  // Flicks from the ball to a point beside the hoop, and says whether it went in.
  bool Shoot(float aside) {
    MiniGameBasketball& game = *Hud().miniGameBasketball;
    const int before = game.Score();
    Wait(0.6);
    const Vec2 ball = game.node().Find("ball")->WorldPosition();
    const Vec2 aim = game.node().Find("basket")->WorldPosition() + Vec2{aside, 0};
    // The swipe stops halfway to the aim; its direction, not its end point, carries the ball
    // there.
    Swipe(OnWindow(ball), OnWindow(Lerp(ball, aim, 0.5f)), 0.15);
    // A miss is known by the result panel. After false the game therefore stands at its result,
    // and another shot needs a continue or a new start.
    Until([&] { return game.Score() > before || game.node().Find("resultRectRoot")->ActiveSelf(); });
    return game.Score() > before;
  }
};

TEST_F(MiniGameScenario, ThreeBeesWinOneSpinThatPaysTheCellUnderThePointer) {
  Launch("bee");
  WinBees();
  // The cell may pay hearts or jewels, so the two are added before comparing.
  const int64_t before = Player().Heart() + Player().Jewel();
  Tap("buttonSpin");
  // The second tap must not start or pay another spin.
  Tap("buttonSpin");
  Until("PopupReward");
  const auto cells = PopupManager::Get<PopupRoulette>().node().GetAll<RoulletteElement>();
  // The pointer is at the top of the wheel, so the winning cell is the highest one and must be
  // centred on x = 0.
  const RoulletteElement* top = std::ranges::max(cells, {}, [](const auto* cell) { return cell->Position().y; });
  EXPECT_NEAR(top->Position().x, 0, 1);
  Back();
  ExpectLeft();
  EXPECT_EQ(Player().Heart() + Player().Jewel() - before, top->rewardAmount);
}

TEST_F(MiniGameScenario, TheRouletteLeftInMidSpinPaysAtOnceAndUnspunPaysNothing) {
  Launch("bee");
  const auto wealth = [] { return Player().Heart() + Player().Jewel(); };
  const int64_t before = wealth();
  WinBees();
  // Closes the roulette before it was spun, which must leave the wealth as it was.
  Back();
  Tap("MiniGame/buttonExit");
  ExpectLeft();
  EXPECT_EQ(wealth(), before);

  Hud().StartMiniGame("bee");
  WinBees();
  Tap("buttonSpin");
  Back();
  // Read straight after the roulette was left, without a wait. ExpectLeft then gives a second
  // payment time to show up.
  const int64_t paid = wealth();
  EXPECT_GT(paid, before);
  Back();
  ExpectLeft();
  EXPECT_EQ(wealth(), paid);
}

TEST_F(MiniGameScenario, ALostBeeGameOffersTheRetryThatTheCountAllows) {
  Launch("bee");
  GamePlay().miniGameCount = 1;
  LoseBees();
  EXPECT_FALSE(Shown("buttonRetryAd"));
  Tap("buttonRetryFree");
  // The retry is counted as a play of the day but takes nothing from the allowance.
  EXPECT_EQ(GamePlay().miniGameCount, 1);
  EXPECT_EQ(GamePlay().dailyMinigamePlayCount, 2);

  // Below the limit for advert plays, so the tap on the retry must not begin a new round.
  GamePlay().miniGameCount = -6;
  LoseBees();
  Tap("buttonRetryAd");
  EXPECT_FALSE(Shown("buttonConfirm"));
  Tap("MiniGame/buttonExit");
  ExpectLeft();
}

TEST_F(MiniGameScenario, TheShuffleJudgesTheCupThatLiftedContinuesOnceAndPaysOnce) {
  Launch("shuffle");
  const int before = ItemsHeld(9);
  Tap("buttonStartGame");
  Guess(true);
  Guess(false);
  // The wrong cup has already been chosen. Tapping the right one now must not change the verdict,
  // and the game still offers its continue.
  Tap(FindCup(true).node().name);
  Tap("buttonAheadGame");
  EXPECT_EQ(Hud().miniGameFindGoal->Level(), 2);
  Guess(false);
  Until("buttonFinishGame");
  EXPECT_FALSE(Shown("buttonAheadGame"));
  const int won = Total(*Hud().miniGameFindGoal);
  EXPECT_TRUE(won >= 1 && won <= 5) << won;
  Tap("buttonFinishGame");
  ExpectLeft();
  EXPECT_EQ(ItemsHeld(9), before + won);
  EXPECT_EQ(GamePlay().minigameShuffleBestScore, 2);
}

TEST_F(MiniGameScenario, CardsScoreCombosRunOutOfTimeAndPayOnce) {
  Launch("card");
  const MiniGameMatchCard& game = *Hud().miniGameMatchCard;
  const int before = ItemsHeld(12);
  Tap("buttonStartGame");
  ClearDeal(4);
  // Each pair in a row is worth 50 more than the one before, which makes 900 for four.
  EXPECT_EQ(game.Score(), 150 + 200 + 250 + 300);
  ClearDeal(4);
  EXPECT_GT(game.TimeLeft(), 30) << "the fifth pair in a row adds ten seconds";

  // A card that is left waiting must not pair with one of the next deal.
  Wait(8);
  Tap(CardsWith(6)[0]->node().name);
  Until("buttonAheadGame", 45);
  EXPECT_EQ(TextOf("timeRemained"), "0.00");
  Tap("buttonAheadGame");
  ClearDeal(6);
  // Three deals were cleared, of 4, 4 and 6 pairs, and running out of time in between cost no
  // level.
  EXPECT_EQ(game.Level(), 4);

  Tap("MiniGameMatchCard/buttonExit");
  const float left = game.TimeLeft();
  Wait(10);
  // Exact equality is meant: the clock must stand still once the player has asked to leave.
  EXPECT_EQ(game.TimeLeft(), left);
  const int won = Total(game);
  EXPECT_GE(won, 3);
  Tap("buttonFinishGame");
  ExpectLeft();
  EXPECT_EQ(ItemsHeld(12), before + won);
  EXPECT_EQ(GamePlay().minigameMatchBestScore, game.Score());
}

TEST_F(MiniGameScenario, BasketballCreditsAContinueAgainAndPaysOnlyByItsRewardButton) {
  Launch("basketball");
  const int64_t hearts = Player().Heart();
  const int crops = ItemsHeld(1);
  Tap("startButton");
  for (int goal = 0; goal < 6; ++goal) ASSERT_TRUE(Shoot(0));
  ASSERT_FALSE(Shoot(250));
  Tap("aheadButton");
  ASSERT_FALSE(Shoot(-250));
  EXPECT_FALSE(Shown("aheadButton"));
  Tap("rewardButton");
  ExpectLeft();

  Hud().StartMiniGame("basketball");
  Tap("startButton");
  ASSERT_TRUE(Shoot(0));
  Tap("exitButton");
  ExpectLeft();
  // Six goals pay 1 to 6, or 21 shares. Ending the continued game at score 6 adds 6 more, making
  // 27, and the goal of the second game pays nothing because it was left by the exit button.
  EXPECT_EQ(Player().Heart() - hearts, OptionInt("MINIGAME_BASKET_HEART_MUL") * (1 + 2 + 3 + 4 + 5 + 6 + 6));
  EXPECT_EQ(ItemsHeld(1) - crops, 2);
  EXPECT_EQ(GamePlay().minigameBasketballBestScore, 6);
}

// The parameter is the height of a window 540 wide.
class BasketballAim : public MiniGameScenario, public testing::WithParamInterface<int> {};

TEST_P(BasketballAim, AStraightFlickGoesInACrookedOneRattlesAndABadOneMisses) {
  // Has to be set before Launch, which starts the game with these options.
  options.height = GetParam();
  Launch("basketball");
  int rattles = 0;
  Hud().miniGameBasketball->node().GetAll<BasketballCourt>().at(0)->onRim.Connect([&rattles] { ++rattles; });
  const auto firstShot = [&](float aside) {
    Hud().StartMiniGame("basketball");
    Tap("startButton");
    rattles = 0;
    return Shoot(aside);
  };
  // Whether this shot goes in is left open; it only has to touch the rim.
  firstShot(60);
  EXPECT_GT(rattles, 0);
  EXPECT_FALSE(firstShot(200));
  EXPECT_EQ(rattles, 0);
  EXPECT_TRUE(firstShot(0));
  EXPECT_EQ(rattles, 0);
  // Continues the game whose first goal was the straight shot above, so the count begins at 2.
  for (int goal = 2; goal <= 60; ++goal) ASSERT_TRUE(Shoot(0)) << "goal " << goal;
}

INSTANTIATE_TEST_SUITE_P(Screens, BasketballAim, testing::Values(960, 1260));

TEST_F(MiniGameScenario, WhatOpensByItselfDuringAGameWaitsUntilItEnds) {
  // Static, so that the lambda below can use it without a capture.
  static constexpr int kPoodle = 9;
  StartPlaying([](PlayerData& player) {
    SavedGame::Rich(player);
    player.staffDatas.emplace_back(kPoodle, Clock::Now().AddSeconds(-60));
  });
  Hud().StartMiniGame("bee");
  // The dog serves a cat that is new to the Album, and a dialogue is asked for, as a guest's is.
  Until([] { return Player().CollectedCount() == 1; }, 150);
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, "quest_enabled");
  Wait(1);
  EXPECT_FALSE(PopupManager::IsAnyOpened());
  WinBees();
  Back();
  Tap("MiniGame/buttonExit");
  // The two waiting windows come one at a time: the dialogue stays back until the item's popup is
  // closed.
  Until("PopupItemDetail");
  EXPECT_FALSE(Shown("PopupDialogue"));
  Tap("PopupItemDetail/buttonClose");
  Until("PopupDialogue");
}

TEST_F(MiniGameScenario, EveryGameCanBeLeftAtAnyMoment) {
  struct Game {
    // A null finish marks a game that its exit button leaves at once, without a result to confirm.
    const char *name, *start, *exit, *finish;
  };
  // All sixteen visits, four games at four moments, share one run, so whatever a visit leaves
  // behind can upset the next.
  StartPlaying(SavedGame::Rich);
  for (const Game& game : {Game{"bee", "buttonConfirm", "MiniGame/buttonExit", nullptr},
                           Game{"shuffle", "buttonStartGame", "MiniGameFindGoal/buttonExit", "buttonFinishGame"},
                           Game{"card", "buttonStartGame", "MiniGameMatchCard/buttonExit", "buttonFinishGame"},
                           Game{"basketball", "startButton", "exitButton", nullptr}}) {
    // Zero leaves the game before it was even started.
    for (const double seconds : {0.0, 0.4, 3.0, 7.0}) {
      SCOPED_TRACE(fmt::format("{} after {} s", game.name, seconds));
      Hud().StartMiniGame(game.name);
      if (seconds > 0) {
        Tap(game.start);
        // A punch in one game, a throw in another.
        Tap(Vec2{270, 890});
        Swipe({270, 800}, {290, 600}, 0.1);
        Wait(seconds);
      }
      // The back key offers to quit and takes the offer back; neither may disturb the game.
      Back();
      Back();
      Tap(game.exit);
      if (game.finish) {
        Wait(7);
        EXPECT_FALSE(Shown("buttonAheadGame"));
        Tap(game.finish);
      }
      ExpectLeft();
    }
  }
}

}  // namespace
