/*
 * Adds a page with a board of covered cells to the seasonal window and handles the purchase. Board
 * creates the cells and connects their clicks to OnClickGachas, which redraws them all. The buy
 * button takes the price and leaves recording and paying the reward to the picked cell. The choice
 * travels through the static CellEventGacha::selected, not through a member of this window.
 */
#include "progression/events/gacha/GachaEventPopup.h"

#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "progression/events/gacha/CellEventGacha.h"
#include "ui/hud/GameUIManager.h"

namespace {

constexpr int kColumns = 6;
// The covers take turns along the diagonals, and tell nothing of what lies beneath.
constexpr int kCoverKinds = 4;

}  // namespace

std::string GachaEventPopup::GameTabKey() const { return fmt::format("event_tab_gacha_{}", EventNumber()); }

// An event other than Valentine falls back to the Children's Day price.
int GachaEventPopup::Price() const {
  const bool valentine = Event() == PeriodicEvent::EventType::Valentine;
  return OptionInt(valentine ? "VALENTINE_EVENT_GACHA_PRICE" : "CHILDRENS_DAY_EVENT_GACHA_PRICE");
}

void GachaEventPopup::Build() {
  SeasonalEventPopup::Build();
  const View buy = PayButton("event_gacha_buy", Price()).As(FIELD(buttonPurchase));
  AddPage(kit::Column({
                          kit::Label(fmt::format("event_gacha_hint_{}", EventNumber()), theme::kSmall).Grow(),
                          Board(),
                          kit::Row({buy.OnClick(this, &GachaEventPopup::OnClickPurchaseGacha)}),
                      })
              .Spacing(8));
}

View GachaEventPopup::Board() {
  const View board = kit::Grid(kColumns, {}).Background("ui_round", WellColor()).Spacing(4).Padding(10);
  for (int index = 0; const std::string& key : CellEventGacha::GetItems()) {
    // With six columns, cell 0 gets cover 0, cell 6 gets (6 + 1) % 4 = 3 and cell 7 gets (7 + 1) %
    // 4 = 0, so a cover repeats down and to the right.
    const Sprite cover(fmt::format("gacha_cover_{}_{}", EventNumber(), (index + index / kColumns) % kCoverKinds));
    eventGachas.push_back(&board.node().AddChild<CellEventGacha>("cell", Event(), key, cover));
    eventGachas.back()->onClicked.Connect(this, &GachaEventPopup::OnClickGachas);
    ++index;
  }
  return board;
}

void GachaEventPopup::UpdateView() {
  SeasonalEventPopup::UpdateView();
  OnClickGachas();
}

void GachaEventPopup::OnClickGachas() {
  for (CellEventGacha* cell : eventGachas) cell->UpdateView();
}

void GachaEventPopup::OnClickPurchaseGacha() {
  // Taking the choice also clears it, whether or not the player can pay, so another purchase needs
  // a new pick.
  CellEventGacha* cell = std::exchange(CellEventGacha::selected, {}).get();
  if (!cell) return GameUIManager::ShowAlert(ToLocalizedString("event_item_not_selected"));
  if (Player().TrySubCurrency(CurrencyType::SeasonalPoint, Price())) cell->ProcessReward();
  UpdateView();
}
