#include "ui/hud/GameUIManager.h"
#include "core/TweenEx.h"
#include "data/PlayerDataManager.h"

namespace {

constexpr float kCountUpSeconds = 0.25f;

void Pulse(Node& frame, float peak = 1.05f, float growSeconds = 0.05f) {
  tween::Kill(frame);
  frame.SetScale(1);
  tween::Sequence(frame)
      .Append(tween::Scale(frame, peak, growSeconds).SetEase(Ease::Linear))
      .Append(tween::Scale(frame, 1, 0.05f).SetEase(Ease::Linear));
}

}  // namespace

void GameUIManager::UpdateCurrencyUIText() {
  std::string shown = heartUI->text();
  std::erase(shown, ',');
  const int64_t hearts = Player().Heart();
  tween::Kill(*heartUI);
  TweenEx::TextLong(*heartUI, ParseLong(shown).value_or(hearts), hearts, kCountUpSeconds, N0).SetEase(Ease::InCirc);
  footPrintUI->SetText(N0(Player().FootPrint()));
  jewelUI->SetText(N0(Player().Jewel()));
  clamUI->SetText(N0(Player().Clam()));
}

Node& GameUIManager::TargetOf(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Heart: return *heartUITarget;
    case CurrencyType::Clam: return *clamUITarget;
    case CurrencyType::SeasonalPoint: return *seasonalCurrencyUITarget;
    case CurrencyType::Pass: return *passUITarget;
    default: return *footUITarget;
  }
}

void GameUIManager::OnArrive(CurrencyType type) {
  switch (type) {
    case CurrencyType::Heart: return Pulse(*hertUIRoot);
    case CurrencyType::FootPrint: return Pulse(*footPrintUIRoot);
    case CurrencyType::Clam: return Pulse(*clamUIRoot);
    case CurrencyType::SeasonalPoint: return Pulse(*seasonalUIRoot, 1.1f, 0.1f);
    default: return;
  }
}

void GameUIManager::OnGetItem() { Pulse(*backpackUIRoot); }
