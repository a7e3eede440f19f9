/*
 * Writes the player's currency amounts into the counters, and tells through ArrivalOf where a
 * collected currency flies and which pulse answers its landing.
 */
#include "ui/hud/GameUIManager.h"
#include "core/util/TweenEx.h"
#include "data/PlayerDataManager.h"

namespace {

constexpr float kCountUpSeconds = 0.25f;

void Pulse(Node& frame, float peak = 1.05f, float growSeconds = 0.05f) {
  // Arrivals can come faster than a pulse lasts, so the running one is stopped and the scale
  // reset; otherwise the next would start from a half-grown frame.
  tween::Kill(frame);
  frame.SetScale(1);
  TweenEx::Pulse(frame, frame, peak, growSeconds);
}

}  // namespace

void GameUIManager::UpdateCurrencyUIText() {
  // The count starts from the number on screen, without its commas: "1,200" with 1500 hearts runs
  // from 1200 to 1500. Text that is no number starts at the final amount, so nothing counts.
  std::string shown = heartUI->text();
  std::erase(shown, ',');
  const int64_t hearts = Player().Heart();
  tween::Kill(*heartUI);
  TweenEx::TextLong(*heartUI, ParseLong(shown).value_or(hearts), hearts, kCountUpSeconds, N0).SetEase(Ease::InCirc);
  footPrintUI->SetText(N0(Player().FootPrint()));
  jewelUI->SetText(N0(Player().Jewel()));
  clamUI->SetText(N0(Player().Clam()));
}

GameUIManager::Arrival GameUIManager::ArrivalOf(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Heart: return {heartUITarget, &GameUIManager::OnGetHeart};
    case CurrencyType::Clam: return {clamUITarget, &GameUIManager::OnGetClam};
    case CurrencyType::SeasonalPoint: return {seasonalCurrencyUITarget, &GameUIManager::OnGetSeasonalCurrency};
    // Pass has no pulse, so callers must test the pointer before they call it.
    case CurrencyType::Pass: return {passUITarget};
    default: return {footUITarget, &GameUIManager::OnGetFootPrint};
  }
}

void GameUIManager::OnGetHeart() { Pulse(*hertUIRoot); }
void GameUIManager::OnGetFootPrint() { Pulse(*footPrintUIRoot); }
void GameUIManager::OnGetClam() { Pulse(*clamUIRoot); }
void GameUIManager::OnGetSeasonalCurrency() { Pulse(*seasonalUIRoot, 1.1f, 0.1f); }
void GameUIManager::OnGetItem() { Pulse(*backpackUIRoot); }
