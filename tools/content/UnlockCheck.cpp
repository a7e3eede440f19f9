// Looks for anything that no amount of play would unlock or complete.

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

#include "content/ContentCheck.h"

namespace content {
namespace {

// Stands for "no limit": as the largest value of its type, it is never below what a row asks for.
constexpr int64_t kEndless = std::numeric_limits<int64_t>::max();
constexpr int kSeatType = FirstSteps::kSeatType;
constexpr int kEventCount = 5;

// How many of a decoration type stand in the world; each of them is bought by itself.
int Copies(const Row& decoration) {
  const int type = decoration.Int("type");
  if (type == kSeatType || type == kRatType) return 6;
  return type == 19 || type == 22 ? 4 : 1;
}

// Cats leave paw prints without end at the scratcher and the food table.
bool ShedsPawPrints(const Content& content, const Row& decoration) {
  // Both chances must be above 0: without the visit there is no print, and without the print the
  // visit leaves nothing.
  const auto drops = [&](const char* visit, const char* chance) {
    return content.Option(visit) > 0 && content.Option(chance) > 0;
  };
  const int type = decoration.Int("type");
  return (type == 5 && drops("PROB_CUSTOMER_SCRATCH", "PROB_CUSTOMER_FOOT_SCRATCHER")) ||
         (type == 10 && drops("PROB_CUSTOMER_WATER", "PROB_CUSTOMER_FOOT_WATER"));
}

// The paw prints of a player who buys every regular decoration as soon as it is open to them.
int64_t ReachablePawPrints(const Content& content) {
  // Goes through the table again and again until a pass buys nothing, because a purchase may open
  // a row further up. If the first row needs 5 prints and the second needs 0 and gives 5, the
  // first pass buys only the second, the next pass buys the first, and a third finds nothing and
  // ends the loop.
  int64_t total = 0;
  std::set<const Row*> bought;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Row& row : content["decoration"]) {
      // The insertion must stay last in this condition. Any earlier and a row that is still too
      // dear would be marked as bought and never be counted.
      if (row.Int("event_type") != 0 || row.Int("need_foot") > total || !bought.insert(&row).second) continue;
      // One such decoration within reach settles the matter, since its prints have no upper bound.
      if (ShedsPawPrints(content, row)) return kEndless;
      // Each copy gives its own prints: a row of type 19 with a foot_increase of 10 adds 40.
      total += int64_t{Copies(row)} * row.Int("foot_increase");
      grew = true;
    }
  }
  return total;
}

// Holds what the rows ask for against what a player can reach. The sum of paw prints is worked out
// once, on construction, and shared by the checks. The content and the findings are kept by
// reference and must outlive the object.
class Unlocks {
 public:
  Unlocks(const Content& content, Findings& findings)
      : content_(content), findings_(findings), pawPrints_(ReachablePawPrints(content)) {}

  void CheckAll() {
    // CheckPurchase reads need_foot, event_type and need_event_currency, so a table added here
    // must have these columns.
    for (const char* table : {"tool", "staff", "decoration", "skin"}) {
      for (const Row& row : content_[table]) CheckPurchase(row);
    }
    for (const Row& row : content_["option"]) {
      const std::string& key = row["option_key"];
      // Options with such names hold a number of paw prints, so they have to be within reach as
      // well.
      if (key.starts_with("MIN_FOOT_") || key.ends_with("_UNLOCK_FOOT")) CheckPawPrints(row, "option_value");
    }
    for (const Row& row : content_["staff"]) CheckStaff(row);
    for (const Row& row : content_["skin"]) CheckSkin(row);
    for (const Row& row : content_["customer"]) CheckCustomer(row);
    for (const Row& row : content_["quest"]) CheckQuest(row);
    CheckGuides();
    CheckFirstPurchases();
  }

 private:
  void Never(const Row& row, std::string_view reason) {
    findings_.Error(row.Where(), fmt::format("can never be unlocked: {}", reason));
  }

  void CheckPawPrints(const Row& row, std::string_view column) {
    // Needing exactly as many as can be had is fine. With endless prints the right side is about
    // 9.2e18, which lets ordinary amounts pass.
    if (row.Float(column) <= static_cast<float>(pawPrints_)) return;
    Never(row, fmt::format("only {} paw prints can be had", pawPrints_));
  }

  void CheckPurchase(const Row& row) {
    CheckPawPrints(row, "need_foot");
    const int event = row.Int("event_type");
    // The event matters only for a row with a price in event currency. With such a price, event 0
    // or 6 is reported and 1 to 5 pass.
    if (row.Int("need_event_currency") > 0 && (event < 1 || event > kEventCount)) Never(row, "no event sells it");
  }

  void CheckStaff(const Row& row) {
    const std::string& condition = row["condition"];
    // Each area brings one particular dog, so the condition holds for that id alone:
    // "unlock_garden" passes on row 6 and is reported on row 7. The condition "unlock_beach_heart"
    // is accepted on any row.
    const bool comesWithArea = (condition == "unlock_garden" && row.Int("id") == 6) ||  //
                               (condition == "unlock_beach" && row.Int("id") == 12);
    if (condition.empty() || condition == "unlock_beach_heart" || comesWithArea) return;
    Never(row, fmt::format("the condition '{}' does not hire this dog", condition));
  }

  void CheckSkin(const Row& row) {
    // One price above 0 is enough, in either currency.
    if (row.Int("need_jewel") <= 0 && row.Int("need_event_currency") <= 0) Never(row, "it has no price");
  }

  void CheckCustomer(const Row& row) {
    static const std::set<std::string> kCallers = {"", "promote", "pomeranian", "sheep"};
    CheckPawPrints(row, "min_foot");
    if (!kCallers.contains(row["need_key"])) Never(row, fmt::format("nobody calls '{}' cats", row["need_key"]));
    // Only ids that start with "cat" need a probability of at least 1; other customers may have 0.
    if (row["id"].starts_with("cat") && row.Int("probability") < 1) Never(row, "its probability is 0");
  }

  void CheckQuest(const Row& row) {
    // A goal equal to the limit can be met. With 14 rows in the tool table, a "tool_unlock_amount"
    // of 14 passes and 15 is reported.
    if (row.Int("object_value") <= CounterLimit(row["key"])) return;
    Never(row, fmt::format("'{}' never reaches {}", row["key"], row["object_value"]));
  }

  int64_t CounterLimit(const std::string& key) const {
    static const std::set<std::string> kEndlessCounters = {"daily_minigame_play_count",
                                                           "daily_visit_count",
                                                           "daily_cleaning_amount",
                                                           "daily_catnip_scatter",
                                                           "daily_playtime",
                                                           "cumulative_customer_visit",
                                                           "cumulative_cleaning_amount",
                                                           "cumulative_catnip_count",
                                                           "cumulative_heart_acquisition",
                                                           "number_of_kicks"};
    const auto rows = [&](const char* table) { return std::ranges::distance(content_[table]); };
    if (key == "foot_print_amount") return pawPrints_;
    if (key == "customer_collected") return rows("customer");
    if (key == "tool_unlock_amount") return rows("tool");
    if (key == "staff_unlock_amount") return rows("staff");
    if (key == "decoration_unlock_amount") {
      // Counts the copies and not the rows, since each copy is bought by itself: a seat row adds
      // 6.
      int64_t levels = 0;
      for (const Row& row : content_["decoration"]) levels += Copies(row);
      return levels;
    }
    // A key that is not known here gets the limit 0, so a quest that asks for anything above 0 of
    // it is reported. A new counter has to be added to this method first.
    return kEndlessCounters.contains(key) ? kEndless : 0;
  }

  // The first guide passes by itself. Any other holds up the chain unless its last page ends it or sets a task.
  void CheckGuides() {
    static const std::set<std::string> kEndings = {"OPEN_DECORATION_DETAIL", "OPEN_TOOL_DETAIL", "OPEN_STAFF_DETAIL",
                                                   "CHECK_CATNIP_COUNT",     "ADD_GUIDE_INDEX",  "OPEN_RATING"};
    const KeyFamily guides{"guide_{}", 2, static_cast<int>(content_.Option("MAX_GUIDE_INDEX"))};
    for (const std::string& key : guides.Keys()) {
      // A guide for which no last page is found is passed over without a report.
      const Row* page = content_.LastPage(key);
      if (page && !kEndings.contains((*page)["dialogue_event"])) Never(*page, "the guide has no task");
    }
  }

  // The tutorial cannot go on until the player has bought a seat and a rat's place.
  void CheckFirstPurchases() {
    // The purchases draw on one purse in the order of the list. With 100 hearts and prices of 60
    // and 50, 40 are left after the first, and the second is reported because it would leave -10.
    double hearts = content_.Option("FIRST_USER_HEART");
    for (const auto& [type, slot] : FirstSteps::kTutorialPurchases) {
      const Row* row = content_.FindLevel(std::to_string(type), std::to_string(slot));
      if (!row) {
        findings_.Error(content_.FileOf("decoration"),
                        fmt::format("the tutorial needs decoration '{}_{}'", type, slot));
        continue;
      }
      hearts -= row->Int("need_heart");
      // Any need for paw prints rules the purchase out, however many hearts are left.
      if (hearts < 0 || row->Int("need_foot") > 0) Never(*row, "a new player cannot buy it in the tutorial");
    }
  }

  const Content& content_;
  Findings& findings_;
  int64_t pawPrints_;
};

}  // namespace

void CheckUnlocks(const Content& content, Findings& findings) { Unlocks(content, findings).CheckAll(); }

}  // namespace content
