/*
 * Prints a table with one column for each diary, then lists what each player never reached and
 * when it had nothing to buy. The first diary sets the rows for milestones and days, and goals are
 * matched by position. So there must be at least one diary, with at least one visit, and all must
 * hold the same goals in the same order.
 */
#include "pacing/Report.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>

#include "pacing/Diary.h"

namespace {

constexpr const char* kGroups[]{"guides", "quests", "cats and guests", "dogs", "toys", "decorations"};
constexpr int kDaysShown[]{1, 2, 3, 7, 14, 21, 30, 40, 50, 60};

std::string When(const Diary::Goal& goal) {
  if (goal.day == 0) return "never";
  // The first day is told in minutes played, later ones by date alone: 750 seconds on day 1 give
  // 12.5 min.
  return goal.day == 1 ? fmt::format("{:.1f} min", goal.seconds / 60) : fmt::format("day {}", goal.day);
}

std::vector<std::string> Unreached(const Diary& diary, std::string_view group) {
  std::vector<std::string> names;
  for (const Diary::Goal& goal : diary.goals) {
    if (goal.group == group && goal.day == 0) names.push_back(goal.name);
  }
  return names;
}

std::string WhenComplete(const Diary& diary, std::string_view group) {
  if (const size_t left = Unreached(diary, group).size()) return fmt::format("never ({} left)", left);
  // A group is complete when its last goal is reached. Goals of other groups count as -1, below
  // any real time, so they cannot win.
  return When(
      std::ranges::max(diary.goals, {}, [&](const auto& goal) { return goal.group == group ? goal.seconds : -1; }));
}

// Once everything is reached there need be nothing to buy.
std::vector<int> DaysOfEmptyVisits(const Diary& diary) {
  // An unreached goal ranks one day past the last visit. With visits up to day 60 and one goal
  // open, the end is 61 and every empty visit counts; with all reached by day 40, those from day
  // 40 on do not.
  const auto lastDay = [&](const Diary::Goal& goal) { return goal.day > 0 ? goal.day : diary.visits.back().day + 1; };
  const int end = lastDay(std::ranges::max(diary.goals, {}, lastDay));
  std::vector<int> days;
  for (const Diary::Visit& visit : diary.visits) {
    // A day is listed once for each empty visit, so it can appear twice or more, and the size of
    // the list counts visits.
    if (visit.purchases == 0 && visit.day < end) days.push_back(visit.day);
  }
  return days;
}

std::string StandingOn(const Diary& diary, int day) {
  // Searched from the back, for the figures at the end of the day's last visit.
  const auto visit = std::ranges::find(diary.visits.rbegin(), diary.visits.rend(), day, &Diary::Visit::day);
  return visit == diary.visits.rend() ? "" : fmt::format("{} / {}", visit->footPrints, visit->heartsEarned);
}

}  // namespace

void PrintReport(std::span<const Diary> diaries) {
  const auto row = [&](std::string_view title, const std::function<std::string(const Diary&)>& cell) {
    fmt::print("{:<32}", title);
    for (const Diary& diary : diaries) fmt::print("{:>20}", cell(diary));
    fmt::print("\n");
  };
  // The number comes from the place in the span, so this must be given a reference to an element,
  // not a copy.
  const auto seed = [&](const Diary& diary) { return fmt::format("seed {}", &diary - diaries.data() + 1); };
  row("", seed);
  // Milestones are noted first, so the loop ends at the first goal of another group.
  for (size_t index = 0; diaries[0].goals[index].group == "milestones"; ++index) {
    row(diaries[0].goals[index].name, [&](const Diary& diary) { return When(diary.goals[index]); });
  }
  for (const char* group : kGroups) {
    row(fmt::format("all {}", group), [&](const Diary& diary) { return WhenComplete(diary, group); });
  }
  row("visits with nothing bought", [](const Diary& diary) { return std::to_string(DaysOfEmptyVisits(diary).size()); });
  fmt::print("\npaw prints / hearts earned\n");
  for (const int day : kDaysShown) {
    // After 14 days of play, the rows are 1, 2, 3, 7 and 14.
    if (day > diaries[0].visits.back().day) break;
    row(fmt::format("day {}", day), [&](const Diary& diary) { return StandingOn(diary, day); });
  }
  for (const Diary& diary : diaries) {
    if (const auto days = DaysOfEmptyVisits(diary); !days.empty()) {
      fmt::print("{} bought nothing in a visit on days: {}\n", seed(diary), fmt::join(days, " "));
    }
    for (const char* group : kGroups) {
      const auto names = Unreached(diary, group);
      if (!names.empty()) fmt::print("{} never reached {}: {}\n", seed(diary), group, fmt::join(names, " "));
    }
  }
}
