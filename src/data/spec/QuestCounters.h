#pragma once

#include <algorithm>
#include <string_view>

// What a quest can count, named by its key: the counters that play keeps.
inline constexpr std::string_view kQuestCounters[] = {"daily_minigame_play_count",
                                                      "daily_visit_count",
                                                      "daily_cleaning_amount",
                                                      "daily_catnip_scatter",
                                                      "daily_playtime",
                                                      "daily_heart_acquisition",
                                                      "periodic_minigame_play_count",
                                                      "periodic_visit_count",
                                                      "periodic_number_of_kicks",
                                                      "periodic_attendance",
                                                      "cumulative_customer_visit",
                                                      "number_of_kicks",
                                                      "cumulative_cleaning_amount",
                                                      "cumulative_catnip_count",
                                                      "cumulative_heart_acquisition",
                                                      "foot_print_amount",
                                                      "customer_collected",
                                                      "tool_unlock_amount",
                                                      "staff_unlock_amount",
                                                      "decoration_unlock_amount"};

constexpr bool IsQuestCounter(std::string_view key) {
  return std::ranges::find(kQuestCounters, key) != std::end(kQuestCounters);
}
