/*
 * Runs the rock, paper, scissors page: the player marks a sign, the play button settles the match,
 * and the hands stay on view until the reward is announced. The opponent's sign is drawn in
 * ResetGame, before the player picks, so a reset has to come before the first match. StartEvaluate
 * works out the result, takes the price and credits the reward in one go; FinishMatch later just
 * announces it and resets. While evaluating is set, a further match can't start, and the window
 * leaves the game alone when it is opened again.
 */
#include "progression/events/summer/SummerEventMinigameUI.h"

#include "core/SoundManager.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "progression/events/PeriodicEventManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Kit.h"
#include "ui/popup/PopupReward.h"

namespace {

using eInputType = SummerEventMinigameUI::eInputType;
using eResult = SummerEventMinigameUI::eResult;

// How long the hands and the verdict stay on view before the reward is announced.
constexpr float kMatchSeconds = 1;
constexpr float kPopSeconds = 0.1f;

struct Sign {
  const char* name;
  const char* buttonName;
  eInputType beats;
};

// By input type, from Rock.
constexpr std::array<Sign, 3> kSigns{{
    {"rock", "buttonRock", eInputType::Scissors},
    {"scissors", "buttonScissors", eInputType::Paper},
    {"paper", "buttonPaper", eInputType::Rock},
}};

struct Verdict {
  const char* textKey;
  const char* sound;
  const char* bichon;
};

// By result, from Win.
constexpr std::array<Verdict, 3> kVerdicts{{
    {"ui_summer_eval_win", "mg_positive_fx", "summer_host_03"},
    {"ui_summer_eval_lose", "mg_negative_fx", "summer_host_01"},
    {"ui_summer_eval_same", "mg_swap_cup", "summer_host_02"},
}};

// None is 0 and has no row, hence the minus one: Rock, with value 1, reads row 0. None must not be
// passed, as the index would be out of range and at() would throw.
const Sign& SignOf(eInputType input) { return kSigns.at(static_cast<size_t>(input) - 1); }
Sprite Paw(std::string_view whose, eInputType input) {
  return Sprite(fmt::format("{}_paw_{}", whose, SignOf(input).name));
}

}  // namespace

// The summer has no price of its own.
int SummerEventMinigameUI::Price() { return OptionInt("CHILDRENS_DAY_EVENT_GACHA_PRICE"); }

eResult SummerEventMinigameUI::GetResult(eInputType mine, eInputType theirs) {
  if (mine == eInputType::None) return eResult::None;
  if (mine == theirs) return eResult::Same;
  // Rock against Scissors wins, because the row of Rock names Scissors as beaten; Rock against
  // Paper isn't None, a draw or a win, so it loses.
  return SignOf(mine).beats == theirs ? eResult::Win : eResult::Lose;
}

SummerEventMinigameUI::Reward SummerEventMinigameUI::RewardOf(eResult result, int roll, int64_t income) {
  using enum CurrencyType;
  // A win pays jewels on rolls 0 to 32, footprints on 33 to 65 and hearts on 66 to 99. The shares
  // use integer division: an income of 1000 gives 125 hearts for a win, 62 for a draw and 31 for a
  // loss, and a small income can round down to 0.
  if (result == eResult::Win)
    return roll < 33 ? Reward{Jewel, 50} : roll < 66 ? Reward{FootPrint, 3} : Reward{Heart, income / 8};
  if (result == eResult::Same) return roll < 50 ? Reward{Heart, income / 16} : Reward{SeasonalPoint, 50};
  return roll < 50 ? Reward{Heart, income / 32} : Reward{SeasonalPoint, 10};
}

// The play button was made by the window and handed to the constructor; here it is just wired and
// placed. It shares a row with the result text, and the two are shown by turns.
void SummerEventMinigameUI::Awake() {
  const View play =
      View(*buttonEvaluate).Named("buttonEvaluate").OnClick(this, &SummerEventMinigameUI::OnClickEvaluate);
  const View result = kit::Label({}, theme::OneLine(theme::Colored(theme::Sized(theme::kOutlined, 46), theme::kYellow)))
                          .As(FIELD(resultText));
  View(node()).Spacing(12).Column({
      Stage(),
      kit::Row({Choice(eInputType::Rock), Choice(eInputType::Paper), Choice(eInputType::Scissors)}),
      kit::Row({play, result}).Height(76),
  });
}

View SummerEventMinigameUI::Stage() {
  // The two paws reach in from the sides, the player's from the left.
  const auto hand = [](float side) { return kit::Picture().At(anchor::kCenter, {side * 200, -40}).Rotated(side * 24); };
  const View words = kit::Bubble({kit::Label("ui_summer_invitation", theme::kSmall)}).At(anchor::kCenter, {0, 96});
  const View stage = kit::Picture("summer_stage")
                         .With({
                             View()
                                 .Scaled(2.2f)
                                 .At(anchor::kBottom, {0, 36})
                                 .With({kit::Picture().At(anchor::kBottom).As(FIELD(bichon))}),
                             words.Pivot(anchor::kBottom).As(FIELD(invitation)),
                             hand(-1).As(FIELD(myHand)),
                             hand(1).As(FIELD(enemyHand)),
                         });
  // The tween runs on the picture inside the node scaled by 2.2, so it doesn't overwrite that
  // scale. Going narrower while growing taller makes the host seem to breathe.
  tween::Scale(bichon->node(), Vec2{0.985f, 1.025f}, 0.8f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  return stage.Grow();
}

View SummerEventMinigameUI::Choice(eInputType input) {
  const Sign& sign = SignOf(input);
  const View card = kit::Card(
      {kit::Picture(Paw("cat", input), 104), kit::Label(fmt::format("ui_summer_{}", sign.name), theme::kSmall)});
  // Filed by input, so that UpdateView can find the card that belongs to the player's choice.
  card.Width(190).Spacing(2).Named(sign.buttonName).Bind(choiceButtons[input]);
  return kit::Pressable(card).OnClick(this, [this, input] { OnClickInput(input); });
}

void SummerEventMinigameUI::OnClickInput(eInputType input) {
  myInput = input;
  UpdateView();
}

void SummerEventMinigameUI::UpdateView() {
  for (const auto& [input, button] : choiceButtons) {
    View(*button).Background("ui_outlined", input == myInput ? theme::kYellow : theme::kWhite);
  }
}

void SummerEventMinigameUI::ResetGame() {
  evaluating = false;
  // The upper bound is excluded, so the range gives 0 to 2, and the added 1 skips None.
  enemyInput = static_cast<eInputType>(1 + Random::Range(0, static_cast<int>(kSigns.size())));
  // Besides clearing the choice this redraws the cards; no card is filed under None, so all turn
  // white.
  OnClickInput(eInputType::None);
  bichon->SetSprite("summer_host_00");
  for (Node* shown : {buttonEvaluate, invitation}) shown->SetActive(true);
  for (Node* hidden : {&myHand->node(), &enemyHand->node(), &resultText->node()}) hidden->SetActive(false);
}

void SummerEventMinigameUI::OnClickEvaluate() {
  if (!evaluating) StartEvaluate();
}

void SummerEventMinigameUI::StartEvaluate() {
  // Settled before the price is taken, so that playing without a choice costs nothing.
  const eResult result = GetResult(myInput, enemyInput);
  if (result == eResult::None) return GameUIManager::ShowAlert(ToLocalizedString("ui_summer_eval_failed"));
  // Without enough points the player's choice is cleared, but the opponent's sign stays as drawn.
  if (!Player().TrySubCurrency(CurrencyType::SeasonalPoint, Price())) return OnClickInput(eInputType::None);
  evaluating = true;
  // Paid along with the price, so that one is never saved without the other; it is shown when the match is over.
  const Reward reward = RewardOf(result, Random::Range(0, 100), Utils::GetExpectedReward("SALES_PERSON"));
  Player().AddCurrency(reward.currency, reward.amount);
  // The sprites are set here from the two inputs, so a card clicked while the match is on view
  // changes neither the hands nor the result.
  ShowHands(result);
  // Not a routine, which would end with the page or the window.
  tween::After(*this, kMatchSeconds, [this, reward] { FinishMatch(reward); });
}

void SummerEventMinigameUI::ShowHands(eResult result) {
  const Verdict& verdict = kVerdicts.at(static_cast<size_t>(result) - 1);
  SoundManager::PlaySFX(verdict.sound);
  bichon->SetSprite(verdict.bichon);
  myHand->SetSprite(Paw("cat", myInput));
  enemyHand->SetSprite(Paw("dog", enemyInput));
  resultText->SetText(ToLocalizedString(verdict.textKey));
  for (Node* hidden : {buttonEvaluate, invitation}) hidden->SetActive(false);
  for (Node* shown : {&myHand->node(), &enemyHand->node(), &resultText->node()}) {
    shown->SetActive(true);
    tween::PopIn(*shown, kPopSeconds);
  }
}

// The currency was already added in StartEvaluate; adding it here would pay twice.
void SummerEventMinigameUI::FinishMatch(const Reward& reward) {
  if (reward.currency == CurrencyType::SeasonalPoint) {
    PeriodicEvent::ShowSeasonalPoint(reward.amount);
  } else {
    PopupReward::Show(reward.currency, reward.amount);
  }
  // Comes before the pop, since the reset makes the play button active again.
  ResetGame();
  tween::PopIn(*buttonEvaluate, kPopSeconds);
}
