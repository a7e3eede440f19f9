/*
 * Moves amounts in and out of the player's balances and fills the two desks. Gains enter through
 * AddCurrency, which also updates what depends on the currency; spending goes through
 * TrySubCurrency, which checks the balance and leaves the subtraction to SubCurrency. Both paths
 * then raise OnUpdateCurrency and ask for a save, while the desk methods do neither. Additions
 * saturate instead of overflowing.
 */
#include "data/PlayerDataManager.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/Localization.h"
#include "core/Prelude.h"
#include "core/util/FindBy.h"
#include "data/Counting.h"
#include "data/spec/Options.h"
#include "services/AppEventManager.h"
#include "shop/pass/PassPack.h"

namespace {

// The decorations that must be bought before the matching desk earns anything while the player is
// away.
constexpr std::string_view kFrontDesk = "4";
constexpr std::string_view kBeachDesk = "26";

// A currency that can be spent.
struct Purse {
  CurrencyType type;
  int64_t PlayerData::* balance;
  std::string_view shortageKey;
};

// Foot prints have no row because they are not spent: TrySubCurrency refuses them and SubCurrency
// leaves them as they are.
constexpr Purse kPurses[] = {
    {CurrencyType::Heart, &PlayerData::heart, "ui_not_enough_currency_heart"},
    {CurrencyType::Jewel, &PlayerData::jewel, "ui_not_enough_currency_jewel"},
    {CurrencyType::Clam, &PlayerData::clam, "ui_not_enough_currency_clam"},
    {CurrencyType::SeasonalPoint, &PlayerData::seasonalPoint, "ui_not_enough_currency_seasonal_point_{0}"},
    {CurrencyType::Pass, &PlayerData::passPoint, "ui_not_enough_currency_pass"},
};

const Purse* PurseOf(CurrencyType type) { return FindBy(kPurses, &Purse::type, type); }

template <class T>
void Add(T& balance, T amount) {
  balance = SaturateAdd(balance, amount);
}

// A desk fills from empty in the minutes of its option.
int64_t DeskIncome(TimeSpan away, int64_t capacity, std::string_view minutesOption) {
  const double minutesToFill = Option(minutesOption);
  if (minutesToFill < 1) return 0;
  // With a capacity of 600 and 120 minutes to fill, 30 minutes away give 150. A long absence can
  // give more than the capacity; the caller's Add method cuts that off.
  return SaturateCast<int64_t>(away.TotalMinutes() * static_cast<double>(capacity) / minutesToFill);
}

}  // namespace

void PlayerDataManager::AddCurrency(CurrencyType type, int64_t amount, std::string_view where, bool cummulative) {
  switch (type) {
    case CurrencyType::Heart:
      // Hearts that would reach the int64 limit are refused whole: this returns, so the counter,
      // the signal and the save are skipped too.
      if (SaturateAdd(playerData.heart, amount) == INT64_MAX) return;
      Add(playerData.heart, amount);
      if (cummulative) playerData.gamePlayData.AddCumulativeHeartAcquisition(amount);
      GameEventManager::Send(WorldEvent::UPDATE_ORDERABLES);
      break;
    case CurrencyType::FootPrint:
      // The gain goes into the collected part, since UpdateFootPrint overwrites the total with
      // that part plus the bonuses.
      Add(playerData.accumulatedFootPrint, amount);
      playerData.UpdateFootPrint();
      break;
    case CurrencyType::Jewel:
      Add(playerData.jewel, amount);
      AppEventManager::GetJewel(where, amount);
      break;
    case CurrencyType::Clam: Add(playerData.clam, amount); break;
    case CurrencyType::SeasonalPoint: Add(playerData.seasonalPoint, amount); break;
    case CurrencyType::Pass:
      Add(playerData.passPoint, amount);
      UpdatePassLevel();
      OnUpdatePassPoint.Raise();
      break;
  }
  OnUpdateCurrency.Raise();
  GameMain::Save(type == CurrencyType::Jewel);
}

bool PlayerDataManager::TrySubCurrency(CurrencyType type, int64_t amount, std::string_view where) {
  const Purse* purse = PurseOf(type);
  if (!purse) return false;
  if (Balance(type) < amount) {
    // While the event type is 0, a shortage of seasonal points fails without an alert; the text
    // for it is built from that type.
    if (type != CurrencyType::SeasonalPoint || CurrentEventType != 0) {
      OnAlert.Raise(ToLocalizedString(Format(purse->shortageKey, CurrentEventType)));
    }
    return false;
  }
  SubCurrency(type, amount);
  if (type == CurrencyType::Jewel) AppEventManager::UseJewel(where, amount);
  return true;
}

// Does not compare the balance with the amount, so the caller must have done so. Jewels spent by
// calling this directly are not reported as used.
void PlayerDataManager::SubCurrency(CurrencyType type, int64_t amount) {
  if (const Purse* purse = PurseOf(type)) playerData.*purse->balance = SaturateSub(Balance(type), amount);
  OnUpdateCurrency.Raise();
  GameMain::Save(false);
}

int64_t PlayerDataManager::Balance(CurrencyType type) const {
  if (type == CurrencyType::FootPrint) return FootPrint();
  const Purse* purse = PurseOf(type);
  return purse ? playerData.*purse->balance : 0;
}

void PlayerDataManager::UpdatePassLevel() {
  GamePlayData& play = playerData.gamePlayData;
  // The price depends on the current level, so it is subtracted before the level rises. If the
  // first two levels cost 100 and 150, 270 points give two levels, two badges and 20 points left.
  // At the top level further points simply stay.
  while (!play.IsPassMaxLevel() && playerData.passPoint >= PassPack::GetNeedPoint(play.passLevel)) {
    playerData.passPoint -= PassPack::GetNeedPoint(play.passLevel);
    ++play.passLevel;
    OnShowBadge.Raise("pass");
  }
}

void PlayerDataManager::AddFreeAd(int amount) { CountOn(playerData.freeAdCoupon, amount); }

void PlayerDataManager::AddInFrontAmount(int64_t amount) {
  // The cap applies to the whole content, not just the gain: 90 waiting plus 30 with room for 100
  // gives 100.
  playerData.inFront = std::min(SaturateAdd(InFront(), amount), Capacity());
}

void PlayerDataManager::AddInFrontClamAmount(int64_t amount) {
  playerData.inFrontClam = std::min(SaturateAdd(InFrontClam(), amount), CapacityClam());
}

void PlayerDataManager::AddTimeAwayIncome(TimeSpan away) {
  if (IsPurchased(kFrontDesk)) AddInFrontAmount(DeskIncome(away, Capacity(), "INFRONT_TOTAL_MIN"));
  if (IsPurchased(kBeachDesk)) AddInFrontClamAmount(DeskIncome(away, CapacityClam(), "INFRONT_CLAM_TOTAL_MIN"));
}
