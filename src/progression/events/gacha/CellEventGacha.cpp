/*
 * Draws one cell of a gacha board, tells whether it has been bought and pays the reward it hides.
 * The key alone decides the reward: its prefix picks a row of kKinds, and for hearts its number
 * multiplies the amount. A click just stores the cell in the shared selected pointer and raises
 * onClicked; the window that owns the board redraws the cells, takes the price and then calls
 * ProcessReward. The order of the keys is kept in Preferences, so that covers don't change places
 * between runs.
 */
#include "progression/events/gacha/CellEventGacha.h"

#include <fmt/ranges.h>

#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "ui/kit/Kit.h"
#include "ui/popup/PopupReward.h"

namespace {

constexpr std::string_view kOrderPreference = "shuffled_event_gacha";
constexpr float kHeight = 84;

struct Kind {
  std::string_view prefix;
  int cells;
  CurrencyType currency;
  int amount;
  // Whether the amount is multiplied by the key's number.
  bool rising = false;
};

// The cells add up to 12 + 6 + 18 = 36, the same as kCount. Changing a prefix or a number of cells
// makes a stored order fail the test in GetItems, and the board is then shuffled anew.
constexpr std::array<Kind, 3> kKinds{{
    {"jewel_", 12, CurrencyType::Jewel, 10},
    {"jelly_", 6, CurrencyType::FootPrint, 3},
    {"heart_", 18, CurrencyType::Heart, 5000, true},
}};

// The key must begin with one of the prefixes, because the search result is dereferenced without a
// test for the end.
const Kind& KindOf(std::string_view key) {
  return *std::ranges::find_if(kKinds, [key](const Kind& kind) { return key.starts_with(kind.prefix); });
}

// "heart_7" gives 5000 * 7 = 35000, while "jewel_7" stays at 10. A rising key whose number can't
// be parsed is worth 0.
int AmountOf(std::string_view key) {
  const Kind& kind = KindOf(key);
  return kind.amount * (kind.rising ? ParseInt(key.substr(kind.prefix.size())).value_or(0) : 1);
}

void ShuffleItems(std::vector<std::string>& keys) {
  Utils::Shuffle(keys);
  Preferences::SetString(kOrderPreference, fmt::format("{}", fmt::join(keys, ",")));
}

// Begins the saved records of a board. It is the board's own event, also when that began after the run did: a cell
// bought then must not be for sale again in the next run.
std::string_view EventKey(PeriodicEvent::EventType event) {
  constexpr std::array kNames{"none", "halloween", "christmas", "valentine", "childrensday", "summerevent"};
  return kNames.at(static_cast<size_t>(event));
}

}  // namespace

std::vector<std::string> CellEventGacha::GetItems() {
  std::vector<std::string> keys;
  for (const Kind& kind : kKinds) {
    for (int number = 1; number <= kind.cells; ++number) keys.push_back(fmt::format("{}{}", kind.prefix, number));
  }
  const std::string stored = Preferences::GetString(kOrderPreference);
  const std::vector<std::string_view> order = Split(stored, ',');
  // An empty, incomplete or outdated order, or one with a duplicate, is no permutation of the keys
  // and falls through to a new shuffle.
  if (std::is_permutation(order.begin(), order.end(), keys.begin(), keys.end())) return {order.begin(), order.end()};

  ShuffleItems(keys);
  return keys;
}

void CellEventGacha::Awake() {
  const View prize =
      View()
          .Fill()
          .Background("ui_round", theme::kWhite.WithAlpha(0.6f))
          .With({
              kit::Picture(ResourceManager::Icon(KindOf(key).currency), 42).At(anchor::kCenter, {0, 11}),
              kit::Words(N0(AmountOf(key)), theme::OneLine(theme::Sized(theme::kNote, 17))).At(anchor::kBottom, {0, 6}),
              kit::Picture("icon_check", 24).At(anchor::kTopRight, {-3, -4}),
          });
  kit::Pressable(View(node()).Height(kHeight))
      .Bind(buttonSelect)
      .OnClick(this, &CellEventGacha::OnClick)
      .With({prize.As(FIELD(boughtMark)),
             View().Fill().Background("ui_outlined", theme::kYellow).As(FIELD(selectedMark)),
             kit::Picture(cover, 74).At(anchor::kCenter).As(FIELD(coverImage))});
}

void CellEventGacha::OnClick() {
  // Set before the signal, because the redraw it sets off compares each cell with this pointer.
  selected = this;
  onClicked.Raise();
}

bool CellEventGacha::IsPurchased() const { return GamePlay().IsAlreadyPurchasedGacha(key, EventKey(event)); }

void CellEventGacha::UpdateView() {
  const bool bought = IsPurchased();
  kit::SetInteractable(*buttonSelect, !bought);
  boughtMark->SetActive(bought);
  selectedMark->SetActive(!bought && selected.get() == this);
  coverImage->SetActive(!bought);
}

void CellEventGacha::ProcessReward() {
  const CurrencyType currency = KindOf(key).currency;
  GamePlay().AddEventGacha(key, EventKey(event));
  Player().AddCurrency(currency, AmountOf(key));
  PopupReward::Show(currency, AmountOf(key));
  UpdateView();
}
