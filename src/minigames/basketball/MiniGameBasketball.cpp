/*
 * Joins the flick, the court and the dialogs into one run. A flick becomes a throw, and the court
 * answers with a goal, which leads straight to the next shot, or with a ball that fell out, which
 * opens the result. StartLevel is the way into a shot for a new game, a goal and a continue alike.
 * The winnings stay in this class until the result is collected.
 */
#include "minigames/basketball/MiniGameBasketball.h"

#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "minigames/MiniGameDialog.h"
#include "minigames/Stagecraft.h"
#include "minigames/basketball/BasketballCourt.h"
#include "minigames/basketball/MiniGameSwipe.h"
#include "services/AdNetworkManager.h"

namespace {

constexpr int kFirstCropAt = 6;
constexpr int kGoalsPerCrop = 3;

View Poolside() {
  return View().With({stage::Sky(), stage::Tiles("basketball_hedge", 240, 120),
                      stage::Tiles("basketball_deck", 130, -stage::kEdge), stage::Tiles("basketball_pool", 100, -250),
                      stage::Prop("basketball_duck", {270, -170}), stage::Prop("cat02_03", {-285, 112}, 1.1f),
                      stage::Prop("cat01_00", {290, 112}, 1.1f), stage::Prop("basketball_towel", {-280, -560})});
}

}  // namespace

void MiniGameBasketball::Build() {
  // Later children lie over earlier ones, so the swipe area covers the court, while the dialogs
  // and the exit button stay above it.
  View(node()).With({
      Poolside(),
      View().Add<BasketballCourt>().As(FIELD(court)),
      stage::Prop("basketball_hint", {0, -300}).As(FIELD(hint)),
      stage::Sparkles().Bind(sparkles),
      stage::Shout(72).As(FIELD(scoreFx)),
      kit::SafeArea({
          stage::Plate({kit::Label({}, theme::Sized(theme::kNumber, 52)).As(FIELD(score)),
                        kit::Label({}, theme::kNote).As(FIELD(bestScore))})
              .Width(200)
              .At(anchor::kTop, {0, -24}),
          stage::Plate(
              {kit::Row({kit::Picture("icon_heart", 38), kit::Label({}, theme::kNumber).As(FIELD(heartsSoFar))})})
              .At(anchor::kTopLeft, {20, -32}),
      }),
      View().Fill().Add<MiniGameSwipe>().As(FIELD(swipe)),
      MiniGameDialog::Rules(
          "minigame_basketball_title", "basketball_poster", "minigame_basketball_rules",
          kit::Button("minigame_start").Named("startButton").OnClick(this, &MiniGameBasketball::OnClickStartGame))
          .As(FIELD(startRectRoot)),
      ResultPanel().As(FIELD(resultRectRoot)),
      ExitButton("exitButton"),
  });
  // Connected here because Build runs once; in NewGame each restart would add another handler. The
  // hint goes at the first flick and returns with the next game.
  swipe->onThrow.Connect(this, [this](Vec2 direction) {
    hint->SetActive(false);
    court->Throw(direction);
  });
  court->onGoal.Connect(this, &MiniGameBasketball::OnSuccess);
  court->onRim.Connect(this, [] { SoundManager::PlaySFX("mg_swap_cup"); });
  court->onOut.Connect(this, &MiniGameBasketball::Fail);
}

View MiniGameBasketball::ResultPanel() {
  Views crops;
  for (int kind = 0; kind < kKinds; ++kind) crops.push_back(MiniGameDialog::Prize(kind + 1, resultTexts[kind]));
  const View hearts = kit::Row(
      {kit::Picture("icon_heart", 60), kit::Label({}, theme::Sized(theme::kNumber, 42)).As(FIELD(heartRewardText))});
  return MiniGameDialog::Result(
      kit::Well({hearts, kit::Row(crops)}),
      kit::AdvertButton("minigame_continue")
          .As(FIELD(aheadButton))
          .OnClick(this, &MiniGameBasketball::OnClickAheadGame),
      kit::Button("minigame_collect").Named("rewardButton").OnClick(this, &MiniGameBasketball::OnClickFinishGame));
}

void MiniGameBasketball::NewGame() {
  goals = 0;
  heartReward = 0;
  itemReward = {};
  swipe->SetActive(false);
  hint->SetActive(true);
  scoreFx->SetActive(false);
  aheadButton->SetActive(true);
  resultRectRoot->Hide();
  startRectRoot->Show();
  // Sets up the first shot behind the rules, while the swipe area is still off. With 0 goals it
  // credits nothing.
  StartLevel();
}

void MiniGameBasketball::OnClickStartGame() {
  swipe->SetActive(true);
  startRectRoot->Hide();
}

void MiniGameBasketball::StartLevel() {
  // With an option of 2, the first three goals add 2, 4 and 6 hearts, 12 in all.
  heartReward += SaturateCast<int64_t>(Option("MINIGAME_BASKET_HEART_MUL") * static_cast<float>(goals));
  // Goals 6, 9, 12 and so on each add one crop of a random kind; goal 3 is still too early.
  if (goals >= kFirstCropAt && goals % kGoalsPerCrop == 0) ++Random::Pick(itemReward);
  court->PlaceHoop(goals);
  court->ResetCoin(goals);
  UpdateView();
}

void MiniGameBasketball::UpdateView() {
  int& best = GamePlay().minigameBasketballBestScore;
  // Raised as the run goes on and not at its end, so leaving by the exit button keeps the best
  // score though the winnings are lost.
  best = std::max(best, goals);
  score->SetText(N0(goals));
  bestScore->SetText(Localized("best_score", N0(best)));
  heartsSoFar->SetText(N0(heartReward));
}

void MiniGameBasketball::OnSuccess() {
  SoundManager::PlaySFX("mg_positive_fx");
  ++goals;
  sparkles->SetPosition(court->HoopPosition());
  sparkles->Play();
  scoreFx->SetText("+1");
  scoreFx->SetPosition(court->HoopPosition() + Vec2{0, 100});
  stage::Flash(scoreFx->node());
  // Comes last, as it may move the hoop by which the effects were placed. It also readies the ball
  // again, so a scored ball does not go on to report a miss.
  StartLevel();
}

// The court takes no throw after a miss until ResetCoin, so the swipe area can stay on behind the
// result.
void MiniGameBasketball::Fail() {
  SoundManager::PlaySFX("ui_sfx_firecracker");
  for (int kind = 0; kind < kKinds; ++kind) resultTexts[kind]->SetText("+" + N0(itemReward[kind]));
  heartRewardText->SetText("+" + N0(heartReward));
  resultRectRoot->Show();
}

void MiniGameBasketball::OnClickAheadGame() {
  // Goals and winnings carry over. Hiding the button limits a game to one continue, until NewGame
  // shows it again.
  AdNetworkManager::Offer("minigame_basketball", [this] {
    resultRectRoot->Hide();
    aheadButton->SetActive(false);
    StartLevel();
  });
}

void MiniGameBasketball::OnClickFinishGame() {
  ProcessReward();
  Close();
}

void MiniGameBasketball::ProcessReward() {
  Player().AddCurrency(CurrencyType::Heart, heartReward);
  for (int kind = 0; kind < kKinds; ++kind) {
    // Kind 0 is the item with the id 1, and kinds that won nothing are skipped.
    if (itemReward[kind] > 0) Player().AddItem(kind + 1, itemReward[kind]);
  }
}
