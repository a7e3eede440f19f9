/*
 * Plays rounds of pairs against a clock that NewGame and OnClickAheadGame refill and long runs of
 * matches top up. StartLevel deals, shows and covers the cards in steps put off by Later; taps
 * then go through OnClickCard to Match, and the last pair leads to the next StartLevel. Update
 * counts the clock down while pause is false, and when it runs out cancels the steps still waiting
 * and opens the reward.
 */
#include "minigames/cards/MiniGameMatchCard.h"

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "engine/scene/Time.h"
#include "minigames/MiniGameDialog.h"
#include "minigames/Stagecraft.h"
#include "minigames/cards/Card.h"
#include "services/AdNetworkManager.h"

namespace {

constexpr float kGameSeconds = 30;
constexpr float kHurrySeconds = 5;
constexpr float kBonusSeconds = 10;
constexpr int kBonusCombo = 5;
// A deal shows a run of toys that starts at one of this many places in their list.
constexpr int kFirstToys = 40;
constexpr float kDealFlip = 0.2f;
constexpr float kTapFlip = 0.08f;
// From one card's turn to the next in a deal.
constexpr float kRipple = 0.03f;
constexpr float kLookSeconds = 0.2f;

// A level equal to a hurdle still gets the smaller deal. The counts have to be even, as cards come
// in pairs, and may not exceed the 16 places of the table.
int CardCount(int level) {
  const auto round = static_cast<float>(level);
  if (round > Option("MINIGAME_CARD_LEVEL_HUDLE_2")) return 16;
  return round > Option("MINIGAME_CARD_LEVEL_HUDLE_1") ? 12 : 8;
}

// Counted from the start of the deal, not from the turn: cards turn up after 1 second, so level 1
// shows them for about 5 seconds and level 10 for about 1.
float MemoriseSeconds(int level) {
  if (level == 1) return 6;
  if (level <= 6) return 5;
  return level <= 9 ? 4 : 2;
}

View Counter(std::string_view captionKey, View number, float x) {
  return stage::Plate({kit::Label(captionKey, theme::OneLine(theme::kNote)), number}).Width(190).Offset({x, 300});
}

void Announce(Text& label, std::string text) {
  label.SetText(std::move(text));
  stage::Flash(label.node());
}

}  // namespace

void MiniGameMatchCard::Build() {
  constexpr Text::Style kFigure = theme::Sized(theme::kNumber, 38);
  const auto sapsal = [](Sprite pose) { return stage::Prop(pose, {0, 200}, 2.2f); };
  View(node()).With({
      stage::Tiles("card_wallpaper", stage::kEdge, 0),
      stage::Tiles("card_floor", 0, -stage::kEdge),
      stage::Tiles("card_bunting", 520, 440),
      sapsal("card_host_00").Bind(sapsalStates[kIdle]),
      sapsal("card_host_01").Bind(sapsalStates[kHappy]),
      sapsal("card_host_03").With({stage::Prop("card_tears")}).Bind(sapsalStates[kSad]),
      Table(),
      Counter("minigame_time", kit::Label({}, kFigure).Size(158, 48).As(FIELD(timeRemained)), -240),
      Counter("minigame_score", kit::Label({}, kFigure).Size(158, 48).As(FIELD(scoreText)), 240),
      stage::Shout(44).Offset({0, 462}).As(FIELD(comboText)),
      stage::Shout(32).Offset({240, 378}).As(FIELD(addedScoreText)),
      stage::Shout(38, theme::kMint).Offset({0, 216}).As(FIELD(comboBonusText)),
      stage::Shout(32, theme::kMint).Offset({-240, 378}).As(FIELD(addedTimeText)),
  });
  BuildInterface("minigame_card_title", "card_poster", "minigame_card_rules");
}

View MiniGameMatchCard::Table() {
  Views places;
  for (Card*& card : cards) {
    const View place = View().Named(fmt::format("card{}", places.size())).Add<Card>().Bind(card);
    // Bind has to come before this, because the handler copies the pointer out of cards.
    places.push_back(place.OnClick(this, [this, card] { OnClickCard(*card); }));
  }
  return View()
      .Background("card_table")
      .Size(700, 722)
      .Offset({0, -133})
      .With({kit::Grid(4, places).Spacing(10).Width(590).Offset({0, 6})});
}

void MiniGameMatchCard::NewGame() {
  SeafoodGame::NewGame();
  StopPlaying();
  time = kGameSeconds;
  score = 0;
  // Face 1 without a picture just lays out the covers; StartLevel deals the real faces.
  for (int place = 0; Card * card : cards) card->Deal(place++ < CardCount(level) ? 1 : 0, {});
  for (Text* shout : {comboText, addedScoreText, comboBonusText, addedTimeText}) shout->SetActive(false);
  UpdateSapsal(kIdle);
  UpdateView();
}

void MiniGameMatchCard::OnClickStartGame() {
  startPopup->Hide();
  StartLevel();
}

void MiniGameMatchCard::OnClickAheadGame() {
  AdNetworkManager::ShowInterstitialAd("minigame_card_retry");
  resultPopup->Hide();
  // Score, level and combo are kept, and the level is dealt anew.
  time = kGameSeconds;
  aheadAble = false;
  StartLevel();
}

void MiniGameMatchCard::StopPlaying() {
  pause = true;
  // This also drops a Match still waiting, so a pair completed in the last 0.2 seconds does not
  // score.
  StopAllRoutines();
}

void MiniGameMatchCard::Later(float seconds, std::function<void()> step) {
  // The lambda is handed over uncalled. A coroutine lambda's captures live in the lambda object,
  // so if it were called here, seconds and step would be gone with the temporary before the wait
  // is over.
  StartRoutine([seconds, step = std::move(step)]() -> Routine {
    co_await WaitSeconds(seconds);
    step();
  });
}

void MiniGameMatchCard::StartLevel() {
  pause = true;
  Last = nullptr;
  targetCnt = CardCount(level);
  matchedCnt = 0;
  UpdateView();

  std::vector<int> faces;
  // Eight places give 1, 1, 2, 2, 3, 3, 4, 4 before the shuffle.
  for (int place = 0; place < targetCnt; ++place) faces.push_back(place / 2 + 1);
  Utils::Shuffle(faces);
  const int idAdder = Random::Range(0, kFirstToys);
  const float memorise = MemoriseSeconds(level);
  for (Card* card : cards) card->Deal(0, {});
  for (int place = 0; place < targetCnt; ++place) {
    Card* card = cards[place];
    const float delay = kRipple * static_cast<float>(place);
    card->Deal(faces[place], ResourceManager::GetToolSprite(idAdder + faces[place] + 1));
    tween::PopIn(card->node(), 0.25f).SetDelay(delay);
    Later(1 + delay, [card] { card->Flip(false, kDealFlip); });
    Later(memorise + delay, [card] {
      card->Flip(true, kDealFlip);
      card->locked = false;
    });
  }
  // With 8 cards at level 1, the first unlocks at 6 seconds, the last at 6.21, and the clock
  // starts at 6.24.
  Later(memorise + kRipple * static_cast<float>(targetCnt), [this] { pause = false; });
}

void MiniGameMatchCard::OnClickCard(Card& card) {
  if (card.released || card.locked || &card == Last) return;
  card.Flip(false, kTapFlip);
  if (!Last) {
    Last = &card;
    return;
  }
  Card& first = *std::exchange(Last, nullptr);
  // Last is already free again, so another pair can be started while this one is being looked at;
  // the locks keep these two out of it.
  first.locked = card.locked = true;
  Later(kLookSeconds, [this, &first, &card] { Match(first, card); });
}

void MiniGameMatchCard::Match(Card& a, Card& b) {
  if (a.index != b.index) {
    combo = 0;
    UpdateSapsal(kSad);
    return Later(kLookSeconds, [&a, &b] {
      for (Card* card : {&a, &b}) {
        card->Flip(true, kTapFlip);
        card->locked = false;
      }
    });
  }
  SoundManager::PlaySFX("mg_positive_fx");
  UpdateSapsal(kHappy);
  a.Release();
  b.Release();
  ScoreMatch();
  matchedCnt += 2;
  if (matchedCnt < targetCnt) return;
  WinSeafood();
  ++level;
  // The clock runs on during this second, as pause stays false until StartLevel.
  Later(1, [this] { StartLevel(); });
}

void MiniGameMatchCard::ScoreMatch() {
  // The run counts this match too: the first pair brings 150 points, the second 200, and the fifth
  // 350 along with the extra time.
  const int points = 100 + 50 * ++combo;
  score += points;
  GamePlay().minigameMatchBestScore = std::max(GamePlay().minigameMatchBestScore, score);
  Announce(*comboText, Localized("mini_game_combo_ui", combo));
  Announce(*addedScoreText, Localized("mini_game_score_ui", N0(points)));
  if (combo % kBonusCombo != 0) return;
  if (time > 0) time += kBonusSeconds;
  Announce(*comboBonusText, Localized("mini_game_combo_bonus_ui", combo));
  Announce(*addedTimeText, Localized("mini_game_score_bonus_ui", Fixed(time, 1)));
}

void MiniGameMatchCard::Update() {
  if (pause) return;
  time -= Time::Delta();
  UpdateClock();
  if (time >= 0) return;
  // This sets pause before the reward opens, so the next frame does not open it again.
  StopPlaying();
  OpenReward();
}

void MiniGameMatchCard::UpdateClock() {
  timeRemained->SetText(Fixed(std::clamp(time, 0.f, 999.f), 2));
  timeRemained->color = time < kHurrySeconds ? theme::kBad : theme::kInk;
  scoreText->SetText(N0(score));
}

void MiniGameMatchCard::UpdateView() {
  ShowProgress(Localized("minigame_round", level), GamePlay().minigameMatchBestScore);
  UpdateClock();
}

void MiniGameMatchCard::UpdateSapsal(Mood mood) {
  // A timer left from the last mood would cut this one short. kIdle starts none, which ends the
  // chain.
  calmDown.Kill();
  for (Node* state : sapsalStates) state->SetActive(state == sapsalStates[mood]);
  if (mood != kIdle) calmDown = tween::After(*this, 1, [this] { UpdateSapsal(kIdle); });
}
