// The balance tables by themselves: their cells, their options and their references to each other.

#include <fmt/format.h>

#include <algorithm>

#include "content/ContentCheck.h"

namespace content {
namespace {

constexpr std::string_view kNumberedTypes[]{"8", "18", "19", "22"};
// The displays of countdowns drop whole days.
constexpr double kLongestCountdown = 24 * 60 * 60 - 1;
constexpr int kTopStaffLevel = 10;

enum class Use { Plain, Divisor, Countdown };

struct RequiredOptions {
  KeyFamily family;
  Use use = Use::Plain;
};

// clang-format off
constexpr RequiredOptions kOptions[] = {
    {{"FORCE_UPDATE_VERSION"}}, {{"SERVER_SAVE_INTERVAL"}}, {{"MAX_GUIDE_INDEX"}}, {{"MIN_FOOT_QUEST"}},
    {{"CUSTOMER_SPAWN_INTERVAL_MIN"}}, {{"CUSTOMER_SPAWN_INTERVAL_MAX"}, Use::Divisor},
    {{"CATNIP_BOOST_MAX"}}, {{"CATNIP_BOOST_CNT"}}, {{"CATNIP_CHARGE_INTERVAL"}}, {{"INTERVAL_PURCHASE_STAFF"}},
    {{"CLAM_INCOME_BASE"}}, {{"CLAM_INCOME_INCREASE_PER_FOOT"}},
    {{"MATH_MAN_INCOME_BASE"}}, {{"MATH_MAN_INCOME_INCREASE_PER_FOOT"}},
    {{"SALES_PERSON_INCOME_BASE"}}, {{"SALES_PERSON_INCOME_INCREASE_PER_FOOT"}},
    {{"SHOP_INCOME_BASE"}}, {{"SHOP_INCOME_INCREASE_PER_FOOT"}},
    {{"SPONSOR_INCOME_BASE"}}, {{"SPONSOR_INCOME_INCREASE_PER_FOOT"}},
    {{"TRASH_INCOME_BASE"}}, {{"TRASH_INCOME_INCREASE_PER_FOOT"}},
    {{"FIRST_USER_HEART"}}, {{"FIRST_USER_JEWEL"}}, {{"DEFAULT_SCRATCHER_COUNT"}}, {{"DEFAULT_FOOD_TABLE_COUNT"}},
    {{"INFRONT_TOTAL_MIN"}, Use::Divisor}, {{"INFRONT_CLAM_TOTAL_MIN"}, Use::Divisor},
    {{"GARDEN_UNLOCK_HEART"}}, {{"GARDEN_UNLOCK_FOOT"}}, {{"BEACH_UNLOCK_HEART"}}, {{"BEACH_UNLOCK_FOOT"}},
    {{"INTERACT_INTERVAL_FOOD_TABLE"}, Use::Countdown}, {{"INTERACT_INTERVAL_SCRATCHER"}, Use::Countdown},
    {{"INTERACT_INTERVAL_REFRIGERATOR"}, Use::Countdown}, {{"INTERACT_INTERVAL_PAPER_DESK"}, Use::Countdown},
    {{"INTERACT_INTERVAL_FLOWER_BED"}, Use::Countdown}, {{"INTERACT_INTERVAL_FLOWER_POT"}, Use::Countdown},
    {{"INTERACT_INTERVAL_FLOWER"}, Use::Countdown}, {{"INTERACT_INTERVAL_WATER_POOL"}, Use::Countdown},
    {{"MIN_FOOT_POT_{}", 1, 4}}, {{"CHANCE_FOOT_PRINT"}}, {{"FLOWER_SPAWN_COUNT"}}, {{"SEC_AFTER_PLANT_DEAD"}},
    {{"MIN_FOOT_TRASH_SPAWN"}}, {{"RESTAURANT_RESET_INTERVAL"}, Use::Countdown}, {{"FOOD_PRICE_{}", 1, kDishCount}},
    {{"PROB_CUSTOMER_NOTHING"}}, {{"PROB_CUSTOMER_WATER"}}, {{"PROB_CUSTOMER_SCRATCH"}}, {{"PROB_CUSTOMER_CLEAN"}},
    {{"PROB_CUSTOMER_PAPER_DESK"}}, {{"PROB_CUSTOMER_FLOWER_BED"}}, {{"PROB_CUSTOMER_REFRIGERATOR"}},
    {{"PROB_CUSTOMER_WATER_POOL"}}, {{"PROB_CUSTOMER_BEACH_TREE"}}, {{"PROB_CUSTOMER_BEACH_SAND"}},
    {{"PROB_CUSTOMER_FOOT_WATER"}}, {{"PROB_CUSTOMER_FOOT_SCRATCHER"}}, {{"PROB_CUSTOMER_FOOT_BEACH_TREE"}},
    {{"PROB_CUSTOMER_FOOT_BEACH_SAND"}}, {{"PROB_RAT_CREATE_TRASH_PER"}}, {{"SEC_DURATION_FLOWER_BED"}},
    {{"EMPLOYEE_HUNGRY_INTERVAL"}}, {{"COST_FOR_FEED_{}", 1, kLastLevelSlot}},
    {{"MIN_PLAY_TIME_FIRST_SPAWN_SPECIAL_{}", 1, kGuestCount}},
    {{"COW_RESET_INTERVAL"}, Use::Countdown}, {{"FISHING_INTERVAL"}, Use::Countdown},
    {{"ITEM_PRICE_MIN_{}", 1, kCropCount}}, {{"ITEM_PRICE_MAX_{}", 1, kCropCount}},
    {{"MINIGAME_BEE_DEFAULT_CNT"}}, {{"MINIGAME_SHUFFLE_DEFAULT_CNT"}}, {{"MINIGAME_CARD_DEFAULT_CNT"}},
    {{"MINIGAME_BASKET_DEFAULT_CNT"}}, {{"MINIGAME_BASKET_HEART_MUL"}}, {{"MINIGAME_CARD_LEVEL_HUDLE_{}", 1, 2}},
    {{"ROULLETTE_PROB_{}", 0, 5}}, {{"ROULLETTE_BASE_{}", 0, 5}}, {{"ROULLETTE_MUL_{}", 0, 5}},
    {{"SOCIAL_SHARE_REWARD"}}, {{"COLLECTION_CUSTOMER_REWARD"}}, {{"ATTENDANCE_REWARD_D{}", 1, 7}},
    {{"VALENTINE_EVENT_GACHA_PRICE"}}, {{"CHILDRENS_DAY_EVENT_GACHA_PRICE"}},
};

// The dialogues that the game starts by itself, besides the guides and those of the dogs.
constexpr KeyFamily kDialogues[] = {
    {"tutorial_{}", 1, 8}, {"tutorial_{}", 114, 117}, {"tutorial_121"}, {"tutorial_125"},
    {"foot_tutorial"}, {"backpack_tutorial_{}", 1, 2}, {"quest_enabled"}, {"guide_finished"},
    {"sponsor_encounter"}, {"sales_person_encounter"}, {"cucumber_encounter"}, {"thief_encounter"},
    {"sheep_encounter"}, {"math_man_encounter"}, {"cow_woman_encounter"}, {"penguin_encounter"},
};
// clang-format on

constexpr std::string_view kTalkers[] = {"director", "sponsor",  "sales_person", "cucumber", "thief",
                                         "sheep",    "math_man", "cow_woman",    "penguin"};
constexpr std::string_view kDogTalker = "staff_name_";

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
    CheckNumbering("quest");
    for (const Row& row : content_["decoration"]) CheckDecoration(row);
    for (const Row& row : content_["staff"]) CheckStaff(row);
    for (const Row& row : content_["customer"]) CheckCustomer(row);
    for (const Row& row : content_["dialogue"]) CheckPage(row);
    for (const KeyFamily& family : kDialogues) NeedAll("dialogue", "key", family);
    NeedAll("dialogue", "key", {"guide_{}", 1, static_cast<int>(content_.Option("MAX_GUIDE_INDEX"))});
    NeedAll("customer", "id", {"special_{}", 1, kGuestCount});
    for (const auto& [first, last] : {std::pair{1, 8}, {114, 117}, {121, 121}, {125, 125}}) {
      NeedAll("tutorial", "step", {"{}", first, last});
    }
  }

 private:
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
    if (pieces.size() == pieceCount && content_.FindLevel(pieces.front(), pieces.back())) return;
    findings_.Error(row.Where(), fmt::format("there is no decoration '{}'", key));
  }

  void CheckNumbering(std::string_view table) {
    int position = 0;
    for (const Row& row : content_[table]) {
      if (row.Int("id") == ++position) continue;
      findings_.Error(row.Where(), fmt::format("the id must be the row's position, {}", position));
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
    if (row.Float("level_up_interval") + row.Float("level_up_interval_diff") * kTopStaffLevel > kLongestCountdown) {
      findings_.Error(row.Where(), "a countdown must stay under 24 hours");
    }
  }

  void CheckCustomer(const Row& row) {
    const std::vector<std::string> id = SplitKey(row["id"]);
    if (id.size() != 2 || (id[0] != "cat" && id[0] != "special") || ParseWhole(id[1]).value_or(0) < 1) {
      findings_.Error(row.Where(), "the id must be cat_N or special_N");
    }
    for (const char* column : {"tool_1", "tool_2", "tool_3"}) {
      if (!row[column].empty()) Need(row.Where(), "tool", "id", row[column]);
    }
    for (const char* column : {"deco_1", "deco_2"}) {
      if (row[column].empty()) continue;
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
      Need(row.Where(), "staff", "id", talker.substr(kDogTalker.size()));
    } else if (std::ranges::count(kTalkers, talker) == 0) {
      findings_.Error(row.Where(), fmt::format("there is no talker '{}'", talker));
    }

    const std::string& event = row["dialogue_event"];
    const std::string& parameter = row["dialogue_event_param"];
    if (event == "OPEN_DECORATION_DETAIL") NeedLevel(row, parameter, 3);
    if (event == "OPEN_TOOL_DETAIL") Need(row.Where(), "tool", "id", parameter);
    if (event == "OPEN_STAFF_DETAIL" || event == "REWARD_HEART") Need(row.Where(), "staff", "id", parameter);
    if (event == "ENROLL_LOGIN_BONUS") Need(row.Where(), "dialogue", "key", "staff_bonus_" + parameter);
  }

  const Content& content_;
  Findings& findings_;
};

}  // namespace

void CheckCells(const Content& content, Findings& findings) {
  for (const Schema& schema : Schemas()) CheckTableCells(content, schema, findings);
}

void CheckOptions(const Content& content, Findings& findings) {
  for (const auto& [family, use] : kOptions) {
    for (const std::string& key : family.Keys()) {
      const Row* row = content.Find("option", "option_key", key);
      if (!row) {
        findings.Error(content.FileOf("option"), fmt::format("missing option '{}'", key));
      } else if (use == Use::Divisor && row->Float("option_value") < 1) {
        findings.Error(row->Where(), fmt::format("{} is a divisor and must be at least 1", key));
      } else if (use == Use::Countdown && row->Float("option_value") > kLongestCountdown) {
        findings.Error(row->Where(), "a countdown must stay under 24 hours");
      }
    }
  }
}

void CheckReferences(const Content& content, Findings& findings) { References(content, findings).CheckAll(); }

}  // namespace content
