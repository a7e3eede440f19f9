/*
 * Runs the cup shuffle as one coroutine, GameLoop, which shows the prize, swaps the cups and waits
 * for a tap, round after round until a guess is wrong. The cups array keeps its order for good,
 * while each cup's own order field says where it stands on the table. Taps reach the loop through
 * selected, which the cups' click handlers fill and LetPlayerChoose waits for. StopPlaying can
 * break off the loop at any step and puts cups and signs back to rest.
 */
#include "minigames/shuffle/MiniGameFindGoal.h"

#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "minigames/MiniGameDialog.h"
#include "minigames/Stagecraft.h"
#include "minigames/shuffle/Cup.h"
#include "services/AdNetworkManager.h"

namespace {

constexpr float kOffStage = 1200;
constexpr float kCupsY = -230;

float SwapSeconds(int level) { return std::max(0.65f - 0.08f * static_cast<float>(level), 0.05f); }
// The pause stays at 0.44 s up to level 4, then shrinks to 0.28 s at level 8 and stays there;
// level 6 gives 0.36 s.
float PauseSeconds(int level) { return 0.44f - 0.04f * static_cast<float>(std::clamp(level - 4, 0, 4)); }

View Beach() {
  return View().With({stage::Sky(), stage::Band(Color::Hex(0xf7e3b5), 0, -stage::kEdge),
                      stage::Tiles("shuffle_sea", 150, -20), stage::Tiles("shuffle_sand", -470, -stage::kEdge),
                      stage::Prop("shuffle_post", {-318, -30}), stage::Prop("shuffle_post", {318, -30}),
                      stage::Tiles("shuffle_awning", 480, 320)});
}

View Banner(std::string_view key, Sprite plate) {
  const Text::Style style = theme::OneLine(theme::Sized(theme::kOutlined, 46));
  return View().Background(plate).Size(520, 116).Offset({0, 380}).With({kit::Label(key, style).Fill({30, 10, 30, 18})});
}

void SlideThrough(Node& banner) {
  banner.SetActive(true);
  banner.position.x = -kOffStage;
  tween::MoveLocalX(banner, 0, 0.5f).SetEase(Ease::OutBack);
  // The banner arrives after 0.5 s, rests until the delay of 1 s is over and is gone after 1.5 s.
  // GameLoop's waits of 2 and 1.5 s after a guess cover that time.
  tween::MoveLocalX(banner, kOffStage, 0.5f).SetEase(Ease::InBack).SetDelay(1).OnComplete([&banner] {
    banner.SetActive(false);
  });
}

}  // namespace

void MiniGameFindGoal::Build() {
  View(node()).With({
      Beach(),
      stage::Prop("shuffle_host_00", {0, -48}, 2.4f).Bind(host),
      Table(),
      stage::Sparkles().Bind(sparkles),
      kit::Bubble({kit::Label("minigame_shuffle_prompt", theme::kHeading)}).Offset({0, 215}).As(FIELD(alert)),
      Banner("minigame_shuffle_right", "button_mint").As(FIELD(positiveFX)),
      Banner("minigame_shuffle_wrong", "button_sky").As(FIELD(negativeFX)),
  });
  BuildInterface("minigame_shuffle_title", "shuffle_poster", "minigame_shuffle_rules");
}

View MiniGameFindGoal::Table() {
  const View table = View().With({stage::Tiles("shuffle_counter", -20, -480)});
  Cup::Markers markers{};
  for (Node*& marker : markers) table.With({View().Offset({0, kCupsY}).Bind(marker)});
  for (int order = 1; Cup * &cup : cups) {
    cup = &markers[1]->AddChild<Cup>(fmt::format("cup{}", order), order, markers);
    cup->onClick.Connect(this, [this, tapped = cup] {
      // The first tap of a round wins; later ones are ignored until LetPlayerChoose clears
      // selected.
      if (!selected) selected = tapped;
    });
    ++order;
  }
  return table;
}

void MiniGameFindGoal::NewGame() {
  SeafoodGame::NewGame();
  // Ends a loop that may still be running before the prize is moved to another cup.
  StopPlaying();
  // The third cup never hides the prize, but the cups stay where the last game left them.
  const Cup* answer = cups[Random::Range(0, 2)];
  for (Cup* cup : cups) cup->isAnswer = cup == answer;
  Refresh();
}

void MiniGameFindGoal::Refresh() {
  ShowProgress(Localized("minigame_level", level), GamePlay().minigameShuffleBestScore);
  host->sprite = "shuffle_host_00";
}

void MiniGameFindGoal::OnClickStartGame() {
  startPopup->Hide();
  StartRoutine(GameLoop(0));
}

void MiniGameFindGoal::OnClickAheadGame() {
  AdNetworkManager::ShowInterstitialAd("minigame_find_goal");
  resultPopup->Hide();
  aheadAble = false;
  // The level and the prize's cup are left as they were, so play goes on from the round that was
  // lost.
  StartRoutine(GameLoop(2));
}

void MiniGameFindGoal::StopPlaying() {
  // The routines stop before the cups settle, or the loop could lift or swap them again.
  StopAllRoutines();
  for (Cup* cup : cups) cup->Settle();
  for (Node* sign : {alert, positiveFX, negativeFX}) {
    // Killing a banner's tweens also drops the callback that would hide it, so each sign is hidden
    // by hand.
    tween::Kill(*sign);
    sign->SetActive(false);
  }
}

Routine MiniGameFindGoal::GameLoop(float delay) {
  co_await WaitSeconds(delay);
  for (;;) {
    Refresh();
    co_await ShowPrize();
    co_await Shuffle();
    co_await LetPlayerChoose();
    if (!selected->isAnswer) break;

    ++level;
    WinSeafood();
    // Taken after the level has gone up, so the best score is the level reached: a right guess at
    // level 3 records at least 4.
    GamePlay().minigameShuffleBestScore = std::max(GamePlay().minigameShuffleBestScore, level);
    SoundManager::PlaySFX("mg_positive_fx");
    host->sprite = "shuffle_host_01";
    sparkles->SetPosition(selected->Position() + Vec2{0, 60});
    sparkles->Play();
    SlideThrough(*positiveFX);
    co_await WaitSeconds(2);
  }
  SoundManager::PlaySFX("mg_negative_fx");
  SlideThrough(*negativeFX);
  co_await WaitSeconds(1.5);
  OpenReward();
}

Routine MiniGameFindGoal::ShowPrize() {
  for (Cup* cup : cups) cup->Lift();
  co_await WaitSeconds(2);
  for (Cup* cup : cups) cup->Lower();
  // Lowering takes 0.5 s, so the cups are closed before the first swap.
  co_await WaitSeconds(0.7);
}

Routine MiniGameFindGoal::Shuffle() {
  // Level 3 makes 5 swaps.
  for (int swaps = level + 2; swaps > 0; --swaps) {
    const float draw = Random::Value();
    // A draw below 0.33 swaps cups 0 and 1, one from there to 0.66 cups 0 and 2, and a higher one
    // cups 1 and 2, so each pair comes up about a third of the time. The numbers are places in the
    // array, not on the table.
    Swap(*cups[draw < 0.66f ? 0 : 1], *cups[draw < 0.33f ? 1 : 2], SwapSeconds(level));
    SoundManager::PlaySFX("mg_swap_cup");
    co_await WaitSeconds(SwapSeconds(level) + PauseSeconds(level));
  }
}

void MiniGameFindGoal::Swap(Cup& a, Cup& b, float duration) {
  // The orders change hands first, because Move slides a cup to wherever its order now points.
  std::swap(a.order, b.order);
  const bool up = Random::Value() > 0.5f;
  a.Move(up, duration);
  b.Move(!up, duration);
}

Routine MiniGameFindGoal::LetPlayerChoose() {
  // Must be empty before the cups take taps; a choice left from the last round would end the wait
  // at once.
  selected = nullptr;
  for (Cup* cup : cups) cup->SetTappable(true);
  alert->SetActive(true);
  tween::PopIn(*alert);
  co_await WaitUntil([this] { return selected != nullptr; });

  for (Cup* cup : cups) cup->SetTappable(false);
  alert->SetActive(false);
  selected->Lift();
  co_await WaitSeconds(1);
}
