#pragma once

#include <memory>
#include <vector>

#include "progression/quests/Quest.h"

// Owns the quests of the run, and starts the daily and the seasonal ones over on each new day of the server.
class QuestController {
 public:
  using Quests = std::vector<std::unique_ptr<Quest>>;
  static constexpr int kSeasonalQuestCount = 4;

  // Once the player's data is loaded.
  static void Initialize();
  static void ResetDailyQuests();
  static void ResetSeasonalQuests();

  // The balance table's quests, without the one-time ones that were claimed before this run.
  static inline Quests quests;
  // They pay the currency of the seasonal event, and are made anew every day.
  static inline Quests seasonalQuests;
  // For the windows, to bind their rows again.
  static inline engine::Signal<> OnDailyQuestsReset, OnSeasonalQuestsReset;

 private:
  static void BuildSeasonalQuests();
};
