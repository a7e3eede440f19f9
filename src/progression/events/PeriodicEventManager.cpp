/*
 * Finds the seasonal event for a date and supplies its currency, icon and reward text. Init stores
 * the event of this run, and CurrentType, the currency and the reward picture follow that stored
 * value. IsPeroidicEventEnabled and IsRunning look at the server clock anew on each call, so the
 * two can differ if an event begins or ends while the game is running.
 */
#include "progression/events/PeriodicEventManager.h"

#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupReward.h"

namespace {

using EventType = PeriodicEvent::EventType;

// The table below is indexed by the number of the event type, so its entries must keep the order
// of the enum.
struct Season {
  CommonResource currency;
  std::string_view rewardKey;
};

// By event type.
constexpr std::array<Season, 6> kSeasons{{
    {CommonResource::HalloweenEventCurrency, ""},
    {CommonResource::HalloweenEventCurrency, "ui_get_seasonal_point"},
    {CommonResource::ChristmasEventCurrency, "ui_get_seasonal_point_2"},
    {CommonResource::ValentineEventCurrency, "ui_get_seasonal_point_3"},
    {CommonResource::ChildrensDayEventCurrency, "ui_get_seasonal_point_4"},
    {CommonResource::SummerEventCurrency, "ui_get_seasonal_point_5"},
}};

// Without an event the type is None, number 0, which has an entry of its own; the index is valid
// then too.
const Season& CurrentSeason() { return kSeasons[static_cast<size_t>(PeriodicEventManager::CurrentType())]; }

// Christmas runs over the new year and so appears twice. On 10 January the first entry, which
// starts in December of that same year, does not match, but the second, from 1 to 16 January,
// does.
std::array<PeriodicEvent, 6> CalendarOf(int year) {
  return {{
      {EventType::Halloween, {year, 10, 24}, {year, 11, 24}},
      {EventType::Christmas, {year, 12, 1}, {year + 1, 1, 16}},
      {EventType::Christmas, {year, 1, 1}, {year, 1, 16}},
      {EventType::Valentine, {year, 2, 3}, {year, 3, 30}},
      {EventType::ChildrensDay, {year, 4, 16}, {year, 6, 10}},
      {EventType::SummerEvent, {year, 8, 1}, {year, 9, 20}},
  }};
}

}  // namespace

void PeriodicEvent::RewardSeasonalPoint(int64_t rewardAmount) {
  Player().AddCurrency(CurrencyType::SeasonalPoint, rewardAmount);
  ShowSeasonalPoint(rewardAmount);
}

void PeriodicEvent::ShowSeasonalPoint(int64_t rewardAmount) {
  auto& window = PopupManager::Get<PopupReward>().SetImage(PeriodicEventManager::GetPerodicQuestRewardSprite());
  // Without an event the points have no name, and the last reward's line must not stay.
  const std::string_view key = CurrentSeason().rewardKey;
  window.SetContent(key.empty() ? std::string() : Localized("popup_reward_content", Localized(key, N0(rewardAmount))));
  PopupManager::OpenPopup(Popup::Type::Reward);
}

void PeriodicEventManager::Init() {
  CurrentEnabledEvent = GetPeriodicEventType();
  // Player data holds its own copy of the type as a number, set here together with the event.
  PlayerDataManager::CurrentEventType = static_cast<int>(CurrentType());
}

std::optional<PeriodicEvent> PeriodicEventManager::EventAt(DateTime time) {
  for (const PeriodicEvent& event : CalendarOf(time.Year())) {
    // Both ends count, so Halloween still matches at 00:00 on 24 November but not a second later.
    // The windows do not overlap, so the order of the calendar does not matter.
    if (event.start <= time && time <= event.end) return event;
  }
  return std::nullopt;
}

std::optional<PeriodicEvent> PeriodicEventManager::GetPeriodicEventType() {
  return EventAt(GameMain::ServerDateTime());
}
std::optional<PeriodicEvent> PeriodicEventManager::GetLocalPeriodicEventType() { return EventAt(Clock::Now()); }
bool PeriodicEventManager::IsPeroidicEventEnabled() { return GetPeriodicEventType() && GamePlay().tutorialFinished; }
bool PeriodicEventManager::VisitorsBringPoints() {
  return CurrentType() != EventType::None && CurrentType() != EventType::Halloween;
}

CommonResource PeriodicEventManager::GetEventCurrencySpriteType() { return CurrentSeason().currency; }

Sprite PeriodicEventManager::GetPerodicQuestRewardSprite() {
  // Checked here because the table's entry for None names a real currency, which would give the
  // wrong picture.
  return CurrentEnabledEvent ? ResourceManager::Common(GetEventCurrencySpriteType()) : Sprite("icon_event");
}

bool PeriodicEventManager::IsRunning(int eventType) {
  return IsPeroidicEventEnabled() && static_cast<int>(GetPeriodicEventType()->eventType) == eventType;
}

Sprite PeriodicEventManager::CurrencyIconOf(int eventType) {
  // Types 1 to 5 have a currency icon; 0 and numbers outside the table get the general one.
  const bool known = eventType > 0 && eventType < std::ssize(kSeasons);
  return known ? ResourceManager::Common(kSeasons[eventType].currency) : Sprite("icon_event");
}
