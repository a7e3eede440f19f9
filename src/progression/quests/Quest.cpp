/*
 * Ties each quest to a table entry that pairs its key with a way to read a counter and the signal
 * of its changes. The constructor subscribes and checks at once; from then on each signal runs
 * CheckValue, which may complete the quest and then tells its row to redraw. TryGetReward ends the
 * subscription, records the claim, pays and saves. Progress is read from the counter whenever it
 * is asked for, and the completed flag is the only state of progress kept here.
 */
#include "progression/quests/Quest.h"

#include "core/GameMain.h"
#include "core/util/FindBy.h"
#include "data/PlayerDataManager.h"
#include "data/spec/QuestCounters.h"
#include "progression/events/PeriodicEventManager.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/NotificationView.h"

namespace {

// What a quest's key counts, and the signal that announces a change of it.
struct Counter {
  std::string_view key;
  int64_t (*read)();
  Signal<int>* changed;
};

// Each member pointer makes its own plain function, which is what lets the table below be
// constexpr.
template <auto field>
int64_t Played() {
  return GamePlay().*field;
}

template <auto getter>
int64_t Owned() {
  return (Player().*getter)();
}

using Play = GamePlayData;
using Manager = PlayerDataManager;

constexpr Counter kCounters[]{
    {"daily_minigame_play_count", Played<&Play::dailyMinigamePlayCount>, &Play::OnDailyMinigameCountChanged},
    {"daily_visit_count", Played<&Play::dailyVisitCount>, &Play::OnDailyVisitCountChanged},
    {"daily_cleaning_amount", Played<&Play::dailyCleaningCount>, &Play::OnDailyCleaningCountChanged},
    {"daily_catnip_scatter", Played<&Play::dailyCatnipCount>, &Play::OnDailyCatnipCountChanged},
    {"daily_playtime", Played<&Play::dailyPlayTime>, &Play::OnDailyPlayTimeChanged},
    {"daily_heart_acquisition", Played<&Play::dailyHeartAcquisition>, &Play::OnDailyHeartAcquisitionChanged},
    {"periodic_minigame_play_count", Played<&Play::periodicMinigamePlayCount>,
     &Play::OnPeriodicMingamePlayCountChanged},
    {"periodic_visit_count", Played<&Play::periodicCustomerVisitCount>, &Play::OnPeriodicVisitCountChanged},
    {"periodic_number_of_kicks", Played<&Play::periodicNumberOfKicks>, &Play::OnPeriodicNumerOfKicksChanged},
    {"periodic_attendance", Played<&Play::periodicAttendanceCount>, &Play::OnPeriodicAttendanceChanged},
    {"cumulative_customer_visit", Played<&Play::cumulativeCustomerVisit>, &Play::OnCumulativeCustomerVisitChanged},
    {"number_of_kicks", Played<&Play::numberOfKicks>, &Play::OnNumberOfKicksChanged},
    {"cumulative_cleaning_amount", Played<&Play::cumulativeCleaningAmount>, &Play::OnCumulativeCleaningAmountChanged},
    {"cumulative_catnip_count", Played<&Play::cumulativeCatnipCount>, &Play::OnCumulativeCatnipCountChanged},
    {"cumulative_heart_acquisition", Played<&Play::cumulativeHeartAcquisition>,
     &Play::OnCumulativeHeartAcquisitionChanged},
    {"foot_print_amount", Owned<&Manager::FootPrint>, &PlayerData::OnUpdateFootPrint},
    {"customer_collected", Owned<&Manager::CollectedCount>, &PlayerData::OnUpdateAddCollection},
    {"tool_unlock_amount", Owned<&Manager::ToolCount>, &Manager::OnUpdateToolCount},
    {"staff_unlock_amount", Owned<&Manager::StaffCount>, &Manager::OnUpdateStaffCount},
    {"decoration_unlock_amount", Owned<&Manager::DecorationCount>, &Manager::OnUpdateDecorationCount},
};

// The check of balance data refuses a quest that counts anything else.
static_assert(std::size(kCounters) == std::size(kQuestCounters) &&
              std::ranges::all_of(kCounters, [](const Counter& counter) { return IsQuestCounter(counter.key); }));

// Null for a key that is not in the table. CurrentValue then reads 0, and RegisterListener
// connects nothing.
const Counter* CounterOf(std::string_view key) { return FindBy(kCounters, &Counter::key, key); }

}  // namespace

Quest::Quest(QuestSpecData spec) : Spec(std::move(spec)) {
  // Thrown before anything is subscribed. QuestController::Initialize catches it and goes on with
  // the next row.
  if (id() < 1) throw std::invalid_argument("use id over 1");
  RegisterListener();
  // The counter may have reached the target before this object existed, and no signal would come
  // for that.
  CheckValue();
}

int64_t Quest::CurrentValue() const {
  const Counter* counter = CounterOf(Key());
  return counter ? counter->read() : 0;
}

float Quest::Proportion() const {
  // Avoids a division by zero. CheckValue still completes such a quest, as 0 >= 0, but without a
  // notification, because the proportion is not 1.
  if (TargetValue() == 0) return 0;
  // Divided as doubles, since a float holds whole numbers exactly only up to 16,777,216. A count
  // of 30 for a target of 40 gives 0.75, and 50 is clamped to 1.
  return Clamp01(static_cast<float>(static_cast<double>(CurrentValue()) / static_cast<double>(TargetValue())));
}

// Seasonal claims are kept in a record of their own, which lets them be cleared apart from the
// others.
bool Quest::IsClaimed() const {
  return Category() == eCategory::Seasonal ? Player().IsCompletedPeriodicQuest(id()) : Player().IsCompletedQuest(id());
}

void Quest::RegisterListener() {
  // Reset may come while the quest is still subscribed. Dropping the old connection first keeps it
  // to one.
  UnRegisterListener();
  if (const Counter* counter = CounterOf(Key())) listener = counter->changed->Connect(this, &Quest::CheckValue);
}

void Quest::CheckValue() {
  // The flag stays set until Reset, so further counts do not notify again, and a counter that
  // falls back below the target does not take the reward away.
  if (!completed && CurrentValue() >= TargetValue()) {
    completed = true;
    // A quest that was claimed in an earlier run completes again when it is built, and must do so
    // silently.
    if (Proportion() == 1 && !IsClaimed()) {
      NotificationView::Show(Category() == eCategory::Seasonal ? "season_event" : "quest");
    }
  }
  // Raised for changes short of the target as well, because the row also shows the progress.
  OnUpdateCurrentValue.Raise();
}

bool Quest::TryGetReward() {
  if (!completed || IsClaimed()) return false;
  UnRegisterListener();
  // Recorded first, because a gain of jewels saves at once.
  Category() == eCategory::Seasonal ? Player().AddCompletedPeriodicQuest(id()) : Player().AddCompletedQuest(id());
  Pay();
  GameMain::Save();
  return true;
}

void Quest::Pay() const {
  // Seasonal points are handed to the event and skip the currency and its popup below.
  if (Spec.reward_type == "seasonalPoint") return PeriodicEvent::RewardSeasonalPoint(Spec.reward_value);
  if (Spec.reward_type != "heart" && Spec.reward_type != "jewel") return;
  const CurrencyType currency = Spec.reward_type == "jewel" ? CurrencyType::Jewel : CurrencyType::Heart;
  Player().AddCurrency(currency, Spec.reward_value);
  PopupReward::Show(currency, Spec.reward_value);
}

void Quest::Reset() {
  // Cleared before CheckValue, which passes over a quest that is already completed. The
  // subscription has to be renewed because a claim ends it.
  completed = false;
  RegisterListener();
  CheckValue();
}
