/*
 * Builds the quest objects from the balance table and from a fixed seasonal table, and starts them
 * over for a new day. Daily quests are kept and reset in place, while seasonal ones are replaced
 * by new objects. In both resets the player's records are cleared first and the signal is raised
 * last, so that listeners find the finished state.
 */
#include "progression/quests/QuestController.h"

#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"

namespace {

struct SeasonalRow {
  int id;
  int order;
  const char* key;
  int target;
  int points;
};

// Claiming all four gives 250 points.
constexpr std::array<SeasonalRow, QuestController::kSeasonalQuestCount> kSeasonalRows{{
    {1001, 1, "periodic_attendance", 1, 50},
    {1002, 2, "periodic_visit_count", 100, 50},
    {1003, 2, "periodic_number_of_kicks", 3, 50},
    {1004, 2, "periodic_minigame_play_count", 5, 100},
}};

}  // namespace

void QuestController::Initialize() {
  quests.clear();
  for (const QuestSpecData& row : SpecDataManager::GetQuestSpecDatas()) {
    const bool oneTime = static_cast<Quest::eCategory>(row.category) == Quest::eCategory::OneTime;
    // A claimed one-time quest never opens again, so it need not follow its counter. Claimed daily
    // quests are still built, because ResetDailyQuests has to reopen them.
    if (oneTime && Player().IsCompletedQuest(row.id)) continue;
    try {
      quests.push_back(std::make_unique<Quest>(row));
    } catch (const std::invalid_argument& error) {
      // Downloaded balance data is kept, so one bad row would otherwise stop every start from now on.
      fmt::print(stderr, "The quest \"{}\" is left out: {}\n", row.key, error.what());
    }
  }
  BuildSeasonalQuests();
}

void QuestController::BuildSeasonalQuests() {
  seasonalQuests.clear();
  for (const SeasonalRow& row : kSeasonalRows) {
    seasonalQuests.push_back(std::make_unique<Quest>(QuestSpecData{
        .order = row.order,
        .id = row.id,
        .key = row.key,
        .category = static_cast<int>(Quest::eCategory::Seasonal),
        .object_value = row.target,
        .reward_type = "seasonalPoint",
        .reward_value = row.points,
    }));
  }
}

void QuestController::ResetDailyQuests() {
  // Must precede the loop: Quest::Reset checks the counter at once, and an old value would
  // complete the quest again.
  Player().ResetDailyQuest();
  for (const auto& quest : quests) {
    if (quest->Category() == Quest::eCategory::Daily) quest->Reset();
  }
  OnDailyQuestsReset.Raise();
}

void QuestController::ResetSeasonalQuests() {
  Player().ResetCompletedPeriodicQuest();
  Player().ResetSeasonalCount();
  // The old quests are destroyed here, so pointers to them must not be kept across a reset.
  BuildSeasonalQuests();
  OnSeasonalQuestsReset.Raise();
}
