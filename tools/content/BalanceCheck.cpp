// The balance tables by themselves: their cells, their options and their references to each other.

#include <fmt/format.h>

#include <algorithm>

#include "content/ContentCheck.h"
#include "data/spec/SpecCheck.h"

namespace content {
namespace {

// Kept as text, because they are compared with the first piece of a key such as "18_2".
constexpr std::string_view kNumberedTypes[]{"8", "18", "19", "22"};
// The displays of countdowns drop whole days.
constexpr double kLongestCountdown = 24 * 60 * 60 - 1;
constexpr int kTopStaffLevel = 10;

// Options that the displays of countdowns show; which options the game needs, and which it divides by, the game's own
// check knows.
constexpr std::string_view kCountdowns[] = {
    "INTERACT_INTERVAL_FOOD_TABLE",
    "INTERACT_INTERVAL_SCRATCHER",
    "INTERACT_INTERVAL_REFRIGERATOR",
    "INTERACT_INTERVAL_PAPER_DESK",
    "INTERACT_INTERVAL_FLOWER_BED",
    "INTERACT_INTERVAL_FLOWER_POT",
    "INTERACT_INTERVAL_FLOWER",
    "INTERACT_INTERVAL_WATER_POOL",
    "RESTAURANT_RESET_INTERVAL",
    "COW_RESET_INTERVAL",
    "FISHING_INTERVAL",
};

// Everyone who may speak in a dialogue apart from the dogs, which CheckPage looks up in the staff
// table instead.
constexpr std::string_view kTalkers[] = {"director", "sponsor",  "sales_person", "cucumber", "thief",
                                         "sheep",    "math_man", "cow_woman",    "penguin"};
constexpr std::string_view kDogTalker = "staff_name_";

// An empty cell fits every type, since the parsers read it as 0. 3000000000 fits a Long column but
// not an Int one.
bool Fits(const std::string& cell, CellType type) {
  if (type == CellType::Text) return true;
  return type == CellType::Float ? ParseReal(cell).has_value() : ParseWhole(cell, type).has_value();
}

void CheckTableCells(const Content& content, const Schema& schema, Findings& findings) {
  const engine::Table& table = content[schema.name];
  for (const std::string& heading : table.columns()) {
    if (std::ranges::count(schema.columns, heading, &Column::name) == 0) {
      findings.Error(content.FileOf(schema.name), fmt::format("unknown column '{}'", heading));
    }
  }
  // Maps the joined identity cells, such as "18 2" for type 18 and id 2, to the first row that has
  // them. try_emplace never replaces that row, so a third copy is also reported against the first.
  std::map<std::string, const Row*> seen;
  for (const Row& row : table) {
    for (const auto& [name, type] : schema.columns) {
      if (Fits(row[name], type)) continue;
      findings.Error(row.Where(), fmt::format("'{}' is no number that fits {}", row[name], name));
    }
    std::vector<std::string_view> identity;
    for (const std::string_view column : schema.identity) identity.push_back(row[column]);
    const auto [first, isNew] = seen.try_emplace(fmt::to_string(fmt::join(identity, " ")), &row);
    if (isNew) continue;
    findings.Error(row.Where(), fmt::format("duplicate key '{}', first at {}", first->first, first->second->Where()));
  }
}

// Follows the references of rows to other rows, and reports those that lead nowhere.
class References {
 public:
  References(const Content& content, Findings& findings) : content_(content), findings_(findings) {}

  void CheckAll() {
    // The game finds these rows by their position.
    CheckNumbering("tool");
    // A quest is also found by its position, so a new one goes at the end of the table, not in
    // between.
    CheckNumbering("quest");
    for (const Row& row : content_["decoration"]) CheckDecoration(row);
    for (const Row& row : content_["staff"]) CheckStaff(row);
    for (const Row& row : content_["customer"]) CheckCustomer(row);
    for (const Row& row : content_["dialogue"]) CheckPage(row);
    // These keys come from the game's own list and no row names them, so a missing one is reported
    // against the table's file.
    for (const std::string& key : SpecCheck::RequiredDialogues())
      Need(content_.FileOf("dialogue"), "dialogue", "key", key);
    NeedAll("dialogue", "key", {"guide_{}", 1, static_cast<int>(content_.Option("MAX_GUIDE_INDEX"))});
    NeedAll("customer", "id", {"special_{}", 1, kGuestCount});
    for (const int step : SpecCheck::RequiredTutorialSteps()) {
      Need(content_.FileOf("tutorial"), "tutorial", "step", fmt::to_string(step));
    }
  }

 private:
  // Looks for the value as text and makes no exception for an empty one, so callers with optional
  // cells must skip those first, as CheckCustomer does.
  void Need(std::string_view where, std::string_view table, std::string_view column, std::string_view value) {
    if (content_.Find(table, column, value)) return;
    findings_.Error(where, fmt::format("there is no {} '{}'", table, value));
  }

  void NeedAll(std::string_view table, std::string_view column, const KeyFamily& family) {
    for (const std::string& key : family.Keys()) Need(content_.FileOf(table), table, column, key);
  }

  // A cat names a level as type_slot, a dialogue as type_number_slot.
  void NeedLevel(const Row& row, const std::string& key, size_t pieceCount) {
    const std::vector<std::string> pieces = SplitKey(key);
    // Only the first and last pieces are looked up. With three pieces, "18_1_2" asks for type 18,
    // slot 2, and the middle number goes unused. The count is tested first, so "18_2" is reported
    // where three pieces are due.
    if (pieces.size() == pieceCount && content_.FindLevel(pieces.front(), pieces.back())) return;
    findings_.Error(row.Where(), fmt::format("there is no decoration '{}'", key));
  }

  void CheckNumbering(std::string_view table) {
    int position = 0;
    for (const Row& row : content_[table]) {
      if (row.Int("id") == ++position) continue;
      findings_.Error(row.Where(), fmt::format("the id must be the row's position, {}", position));
      // Stops at the first mismatch, because one gap shifts all the rows after it. With ids 1, 2,
      // 4, 5 only the third row is reported, with position 3.
      return;
    }
  }

  void CheckDecoration(const Row& row) {
    if (row.Int("id") < 1 || row.Int("id") > kLastLevelSlot) findings_.Error(row.Where(), "no such level slot");
    if (row.Int("type") == kRatType && row.Float("increase_efficiency") <= 0) {
      findings_.Error(row.Where(), "a rat without efficiency never finishes a toy");
    }
  }

  void CheckStaff(const Row& row) {
    // The first dog is there from the start and is never introduced.
    if (row.Int("id") != 1) Need(row.Where(), "dialogue", "key", "staff_encounter_" + row["id"]);
    // The longest wait is taken at the top level. A base of 36000 with 5000 more per level gives
    // 86000 and passes; with 5100 per level it gives 87000, over the limit of 86399.
    if (row.Float("level_up_interval") + row.Float("level_up_interval_diff") * kTopStaffLevel > kLongestCountdown) {
      findings_.Error(row.Where(), "a countdown must stay under 24 hours");
    }
  }

  void CheckCustomer(const Row& row) {
    const std::vector<std::string> id = SplitKey(row["id"]);
    // The size is tested first, so id[1] is there when it is read. "cat_" and "cat_x" both end up
    // as 0 and are reported like "cat_0".
    if (id.size() != 2 || (id[0] != "cat" && id[0] != "special") || ParseWhole(id[1]).value_or(0) < 1) {
      findings_.Error(row.Where(), "the id must be cat_N or special_N");
    }
    for (const char* column : {"tool_1", "tool_2", "tool_3"}) {
      // A cat need not use all three tool columns, so empty cells are skipped.
      if (!row[column].empty()) Need(row.Where(), "tool", "id", row[column]);
    }
    for (const char* column : {"deco_1", "deco_2"}) {
      if (row[column].empty()) continue;
      // A level that exists can still be refused by the next check, so one cell may yield two
      // findings or none.
      NeedLevel(row, row[column], 2);
      // Seats, rats, pots and plants are owned under numbered ids, which this column cannot name.
      if (std::ranges::count(kNumberedTypes, SplitKey(row[column]).front()) > 0) {
        findings_.Error(row.Where(), fmt::format("a cat cannot wait for '{}', which is one of several", row[column]));
      }
    }
  }

  void CheckPage(const Row& row) {
    const std::string& talker = row["talker"];
    if (talker.starts_with(kDogTalker)) {
      // What follows the prefix is the dog's id: "staff_name_3" needs a staff row with id 3.
      Need(row.Where(), "staff", "id", talker.substr(kDogTalker.size()));
    } else if (std::ranges::count(kTalkers, talker) == 0) {
      findings_.Error(row.Where(), fmt::format("there is no talker '{}'", talker));
    }

    const std::string& event = row["dialogue_event"];
    const std::string& parameter = row["dialogue_event_param"];
    // An event's name decides what its parameter refers to. Events not named here pass with any
    // parameter, so a new event that points at a row needs its own line.
    if (event == "OPEN_DECORATION_DETAIL") NeedLevel(row, parameter, 3);
    if (event == "OPEN_TOOL_DETAIL") Need(row.Where(), "tool", "id", parameter);
    if (event == "OPEN_STAFF_DETAIL" || event == "REWARD_HEART") Need(row.Where(), "staff", "id", parameter);
    // The parameter is only the end of the key: "2" needs the dialogue "staff_bonus_2".
    if (event == "ENROLL_LOGIN_BONUS") Need(row.Where(), "dialogue", "key", "staff_bonus_" + parameter);
  }

  // Both are borrowed, so a References object must not outlive them; CheckReferences uses it up
  // within one statement.
  const Content& content_;
  Findings& findings_;
};

}  // namespace

void CheckCells(const Content& content, Findings& findings) {
  for (const Schema& schema : Schemas()) CheckTableCells(content, schema, findings);
}

// Tests two separate lists: the options the game requires, with a lower bound for divisors, and
// the countdowns, with an upper bound.
void CheckOptions(const Content& content, Findings& findings) {
  for (const auto& [key, divisor] : SpecCheck::RequiredOptions()) {
    const Row* row = content.Find("option", "option_key", key);
    if (!row) {
      // Reported against the file, as there is no row to point to.
      findings.Error(content.FileOf("option"), fmt::format("missing option '{}'", key));
    } else if (divisor && row->Float("option_value") < 1) {
      findings.Error(row->Where(), fmt::format("{} is a divisor and must be at least 1", key));
    }
  }
  for (const std::string_view key : kCountdowns) {
    const Row* row = content.Find("option", "option_key", key);
    // A missing countdown is passed over, since the loop above already reports those that are
    // required. 86399 still passes, 86400 does not.
    if (row && row->Float("option_value") > kLongestCountdown) {
      findings.Error(row->Where(), "a countdown must stay under 24 hours");
    }
  }
}

void CheckReferences(const Content& content, Findings& findings) { References(content, findings).CheckAll(); }

}  // namespace content
