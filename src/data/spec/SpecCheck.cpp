#include "data/spec/SpecCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <unordered_set>

#include "core/GameConfiguration.h"
#include "data/Counting.h"
#include "data/spec/SkinKey.h"
#include "engine/base/Format.h"
#include "engine/net/Http.h"

namespace SpecCheck {
namespace {

// Room for the reply that carries the balance data.
constexpr size_t kReplyRoom = 4096;
constexpr int kGuestCount = 8;
constexpr int kCropCount = 8;
constexpr int kDishCount = 20;
constexpr int kRouletteCells = 6;
constexpr int kAttendanceDays = 7;
constexpr int kLastQuestCategory = 3;
// The first cat comes for the first toy; the tutorial buys the first seat and the first rat.
constexpr std::string_view kFirstCat = "cat_1";
constexpr int kFirstTool = 1;
constexpr int kFirstStaff = 1;
constexpr int kRatType = 18;
constexpr std::pair<int, int> kTutorialPurchases[] = {{8, 1}, {kRatType, 1}};
constexpr std::string_view kDogTalker = "staff_name_";

// Keys that differ by a number: "{}" stands for each of first to last.
struct KeyFamily {
  std::string_view pattern;
  int first = 0;
  int last = 0;
};

// What the game does with an option, which sets what it may be. Every option is a number of 0 and up.
enum class Use { Plain, Divisor };

// clang-format off
constexpr std::pair<KeyFamily, Use> kOptions[] = {
    {{"FORCE_UPDATE_VERSION"}, Use::Plain}, {{"SERVER_SAVE_INTERVAL"}, Use::Plain}, {{"MAX_GUIDE_INDEX"}, Use::Plain},
    {{"MIN_FOOT_QUEST"}, Use::Plain}, {{"CUSTOMER_SPAWN_INTERVAL_MIN"}, Use::Plain},
    {{"CUSTOMER_SPAWN_INTERVAL_MAX"}, Use::Divisor}, {{"CATNIP_BOOST_MAX"}, Use::Plain},
    {{"CATNIP_BOOST_CNT"}, Use::Plain}, {{"CATNIP_CHARGE_INTERVAL"}, Use::Plain},
    {{"INTERVAL_PURCHASE_STAFF"}, Use::Plain},
    {{"FIRST_USER_HEART"}, Use::Plain}, {{"FIRST_USER_JEWEL"}, Use::Plain}, {{"DEFAULT_SCRATCHER_COUNT"}, Use::Plain},
    {{"DEFAULT_FOOD_TABLE_COUNT"}, Use::Plain}, {{"INFRONT_TOTAL_MIN"}, Use::Divisor},
    {{"INFRONT_CLAM_TOTAL_MIN"}, Use::Divisor}, {{"GARDEN_UNLOCK_HEART"}, Use::Plain},
    {{"GARDEN_UNLOCK_FOOT"}, Use::Plain}, {{"BEACH_UNLOCK_HEART"}, Use::Plain}, {{"BEACH_UNLOCK_FOOT"}, Use::Plain},
    {{"INTERACT_INTERVAL_FOOD_TABLE"}, Use::Plain}, {{"INTERACT_INTERVAL_SCRATCHER"}, Use::Plain},
    {{"INTERACT_INTERVAL_REFRIGERATOR"}, Use::Plain}, {{"INTERACT_INTERVAL_PAPER_DESK"}, Use::Plain},
    {{"INTERACT_INTERVAL_FLOWER_BED"}, Use::Plain}, {{"INTERACT_INTERVAL_FLOWER_POT"}, Use::Plain},
    {{"INTERACT_INTERVAL_FLOWER"}, Use::Plain}, {{"INTERACT_INTERVAL_WATER_POOL"}, Use::Plain},
    {{"MIN_FOOT_POT_{}", 1, 4}, Use::Plain}, {{"CHANCE_FOOT_PRINT"}, Use::Plain},
    {{"FLOWER_SPAWN_COUNT"}, Use::Plain}, {{"SEC_AFTER_PLANT_DEAD"}, Use::Plain},
    {{"MIN_FOOT_TRASH_SPAWN"}, Use::Plain}, {{"RESTAURANT_RESET_INTERVAL"}, Use::Plain},
    {{"FOOD_PRICE_{}", 1, kDishCount}, Use::Plain},
    {{"PROB_CUSTOMER_NOTHING"}, Use::Plain}, {{"PROB_CUSTOMER_WATER"}, Use::Plain},
    {{"PROB_CUSTOMER_SCRATCH"}, Use::Plain}, {{"PROB_CUSTOMER_CLEAN"}, Use::Plain},
    {{"PROB_CUSTOMER_PAPER_DESK"}, Use::Plain}, {{"PROB_CUSTOMER_FLOWER_BED"}, Use::Plain},
    {{"PROB_CUSTOMER_REFRIGERATOR"}, Use::Plain}, {{"PROB_CUSTOMER_WATER_POOL"}, Use::Plain},
    {{"PROB_CUSTOMER_BEACH_TREE"}, Use::Plain}, {{"PROB_CUSTOMER_BEACH_SAND"}, Use::Plain},
    {{"PROB_CUSTOMER_FOOT_WATER"}, Use::Plain}, {{"PROB_CUSTOMER_FOOT_SCRATCHER"}, Use::Plain},
    {{"PROB_CUSTOMER_FOOT_BEACH_TREE"}, Use::Plain}, {{"PROB_CUSTOMER_FOOT_BEACH_SAND"}, Use::Plain},
    {{"PROB_RAT_CREATE_TRASH_PER"}, Use::Plain}, {{"SEC_DURATION_FLOWER_BED"}, Use::Plain},
    {{"EMPLOYEE_HUNGRY_INTERVAL"}, Use::Plain}, {{"COST_FOR_FEED_{}", 1, DecorationSpecData::SERIES - 1}, Use::Plain},
    {{"MIN_PLAY_TIME_FIRST_SPAWN_SPECIAL_{}", 1, kGuestCount}, Use::Plain},
    {{"COW_RESET_INTERVAL"}, Use::Plain}, {{"FISHING_INTERVAL"}, Use::Plain},
    {{"ITEM_PRICE_MIN_{}", 1, kCropCount}, Use::Plain}, {{"ITEM_PRICE_MAX_{}", 1, kCropCount}, Use::Plain},
    {{"MINIGAME_BEE_DEFAULT_CNT"}, Use::Plain}, {{"MINIGAME_SHUFFLE_DEFAULT_CNT"}, Use::Plain},
    {{"MINIGAME_CARD_DEFAULT_CNT"}, Use::Plain}, {{"MINIGAME_BASKET_DEFAULT_CNT"}, Use::Plain},
    {{"MINIGAME_BASKET_HEART_MUL"}, Use::Plain}, {{"MINIGAME_CARD_LEVEL_HUDLE_{}", 1, 2}, Use::Plain},
    {{"ROULLETTE_PROB_{}", 0, kRouletteCells - 1}, Use::Plain},
    {{"ROULLETTE_BASE_{}", 0, kRouletteCells - 1}, Use::Plain},
    {{"ROULLETTE_MUL_{}", 0, kRouletteCells - 1}, Use::Plain},
    {{"SOCIAL_SHARE_REWARD"}, Use::Plain}, {{"COLLECTION_CUSTOMER_REWARD"}, Use::Plain},
    {{"ATTENDANCE_REWARD_D{}", 1, kAttendanceDays}, Use::Plain},
    {{"VALENTINE_EVENT_GACHA_PRICE"}, Use::Plain}, {{"CHILDRENS_DAY_EVENT_GACHA_PRICE"}, Use::Plain},
};

constexpr std::string_view kIncomeSources[] = {"CLAM", "MATH_MAN", "SALES_PERSON", "SHOP", "SPONSOR", "TRASH"};

// The tutorial's steps, and the dialogues that the game starts by itself besides the guides and those of the dogs.
constexpr KeyFamily kTutorialSteps[] = {{"{}", 1, 8}, {"{}", 114, 117}, {"{}", 121, 121}, {"{}", 125, 125}};
constexpr KeyFamily kDialogues[] = {
    {"tutorial_{}", 1, 8}, {"tutorial_{}", 114, 117}, {"tutorial_121"}, {"tutorial_125"},
    {"foot_tutorial"}, {"backpack_tutorial_{}", 1, 2}, {"quest_enabled"}, {"guide_finished"},
    {"sponsor_encounter"}, {"sales_person_encounter"}, {"cucumber_encounter"}, {"thief_encounter"},
    {"sheep_encounter"}, {"math_man_encounter"}, {"cow_woman_encounter"}, {"penguin_encounter"},
};
// clang-format on

std::vector<std::string> Keys(const KeyFamily& family) {
  if (family.pattern.find("{}") == std::string_view::npos) return {std::string(family.pattern)};
  std::vector<std::string> keys;
  for (int number = family.first; number <= family.last; ++number) {
    keys.push_back(fmt::format(fmt::runtime(family.pattern), number));
  }
  return keys;
}

// A row as the operator finds it: its table, its position from 1 and its key.
std::string RowName(std::string_view table, size_t index, std::string_view key = {}) {
  return key.empty() ? fmt::format("{} row {}", table, index + 1)
                     : fmt::format("{} row {} ({})", table, index + 1, key);
}

// A row, named only when it is refused.
struct RowRef {
  std::string_view table;
  size_t index = 0;
  std::function<std::string()> key;
};

}  // namespace
}  // namespace SpecCheck

template <>
struct fmt::formatter<SpecCheck::RowRef> : fmt::formatter<std::string> {
  auto format(const SpecCheck::RowRef& row, fmt::format_context& context) const {
    return fmt::formatter<std::string>::format(SpecCheck::RowName(row.table, row.index, row.key()), context);
  }
};

namespace SpecCheck {
namespace {

// Walks over every number of every row, and notes the first that lies beyond what play counts to.
class Bounds final : public engine::JsonArchive {
 public:
  std::optional<std::string> problem;

 private:
  void Value(bool&) override {}
  void Value(int& value) override { Check(value); }
  void Value(int64_t& value) override { Check(static_cast<double>(value)); }
  void Value(float& value) override { Check(value); }
  void Value(double& value) override { Check(value); }
  void Value(std::string&) override {}
  void Value(engine::Moment&) override {}
  size_t BeginList(size_t size) override { return size; }
  // The keys are those of the member lists, which last as long as the program.
  bool EnterMember(std::string_view key) override {
    // The texts hold no numbers.
    if (problem || key == "spec_localizing") return false;
    keys_.push_back(key);
    return true;
  }
  void EnterElement(size_t index) override {
    row_ = index;
    keys_.emplace_back();
  }
  void Leave() override { keys_.pop_back(); }

  void Check(double value) {
    if (problem || (std::isfinite(value) && std::abs(value) <= kLargestCount)) return;
    problem = fmt::format("{}, {}: {} is beyond {}, the most that the game counts", RowName(keys_.front(), row_),
                          keys_.back(), value, kLargestCount);
  }

  std::vector<std::string_view> keys_;
  size_t row_ = 0;
};

class Rules {
 public:
  explicit Rules(const GameSpec& data) : data_(data) {}

  std::optional<std::string> Check() {
    Tables();
    if (problem_) return problem_;
    Bounds bounds;
    bounds.Transfer(const_cast<GameSpec&>(data_));  // the walk changes nothing
    if (bounds.problem) return bounds.problem;
    Options();
    Tools();
    Staff();
    Decorations();
    Customers();
    Dialogues();
    Quests();
    Texts();
    Tutorial();
    Skins();
    return problem_;
  }

 private:
  template <class... Args>
  void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    if (!problem_) problem_ = fmt::format(format, std::forward<Args>(args)...);
  }

  // The price, reward, weight or interval of a row may not be negative.
  template <class Number>
  void NotNegative(const RowRef& row, std::string_view field, Number value) {
    if (value < 0) Refuse("{}, {}: {} is negative", row, field, value);
  }

  // Each key once; a row whose key is empty text is left out.
  template <class Row, class KeyOf>
  void Unique(std::string_view table, const std::vector<Row>& rows, std::string_view field, KeyOf keyOf) {
    using Key = std::decay_t<decltype(keyOf(rows.front()))>;
    std::unordered_map<Key, size_t> seen;
    seen.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      Key key = keyOf(rows[i]);
      if constexpr (std::is_same_v<Key, std::string_view>) {
        if (key.empty()) continue;
      }
      const auto [first, isNew] = seen.try_emplace(std::move(key), i);
      if (!isNew) {
        Refuse("{}, {}: {} is listed twice, first in row {}", RowName(table, i), field, first->first,
               first->second + 1);
      }
    }
  }

  void Tables() {
    const std::pair<std::string_view, bool> emptyTables[] = {
        {"spec_tool", data_.spec_tool.empty()},
        {"spec_staff", data_.spec_staff.empty()},
        {"spec_decoration", data_.spec_decoration.empty()},
        {"spec_customer", data_.spec_customer.empty()},
        {"spec_dialogue", data_.spec_dialogue.empty()},
        {"spec_localizing", data_.spec_localizing.empty()},
        {"spec_tutorial", data_.spec_tutorial.empty()},
        {"spec_option", data_.spec_option.empty()},
        {"spec_skin", data_.spec_skin.empty()},
    };
    for (const auto& [table, empty] : emptyTables) {
      if (empty) Refuse("the table {} is missing or empty", table);
    }
  }

  void Options() {
    Unique("spec_option", data_.spec_option, "option_key",
           [](const OptionSpecData& row) { return std::string_view(row.option_key); });
    for (size_t i = 0; i < data_.spec_option.size(); ++i) {
      const OptionSpecData& row = data_.spec_option[i];
      NotNegative(RowRef{"spec_option", i, [&row] { return row.option_key; }}, "option_value", row.option_value);
      options_.try_emplace(row.option_key, row.option_value);
    }
    for (const auto& [key, divisor] : RequiredOptions()) NeedOption(key, divisor ? Use::Divisor : Use::Plain);
    Ordered("CUSTOMER_SPAWN_INTERVAL_MIN", "CUSTOMER_SPAWN_INTERVAL_MAX");
    for (int crop = 1; crop <= kCropCount; ++crop) {
      Ordered(fmt::format("ITEM_PRICE_MIN_{}", crop), fmt::format("ITEM_PRICE_MAX_{}", crop));
    }
    float rouletteWeight = 0;
    for (int cell = 0; cell < kRouletteCells; ++cell) rouletteWeight += Option(fmt::format("ROULLETTE_PROB_{}", cell));
    if (!problem_ && rouletteWeight <= 0)
      Refuse("spec_option, ROULLETTE_PROB_0 to _{}: one must be above 0", kRouletteCells - 1);
  }

  float Option(const std::string& key) const {
    const auto option = options_.find(key);
    return option == options_.end() ? 0 : option->second;
  }

  void NeedOption(const std::string& key, Use use) {
    const auto option = options_.find(key);
    if (option == options_.end()) return Refuse("spec_option: the option {} is missing", key);
    if (use == Use::Divisor && option->second < 1) {
      Refuse("spec_option ({}), option_value: {} is below 1, and the game divides by it", key, option->second);
    }
  }

  void Ordered(const std::string& least, const std::string& most) {
    if (Option(least) > Option(most)) {
      Refuse("spec_option ({}), option_value: {} is above {} of {}", least, Option(least), Option(most), most);
    }
  }

  void Tools() {
    Unique("spec_tool", data_.spec_tool, "id", [](const ToolSpecData& row) { return row.id; });
    for (size_t i = 0; i < data_.spec_tool.size(); ++i) {
      const ToolSpecData& row = data_.spec_tool[i];
      const RowRef name{"spec_tool", i, [&row] { return std::string(fmt::format("id {}", row.id)); }};
      if (row.id < 1) Refuse("{}, id: {} is below 1", name, row.id);
      if (row.task_size < 1)
        Refuse("{}, task_size: {} is below 1, and a rat must work to make a toy", name, row.task_size);
      for (const auto& [field, value] : {std::pair{"probability", row.probability},
                                         {"need_heart", row.need_heart},
                                         {"need_heart_up", row.need_heart_up},
                                         {"income", row.income},
                                         {"income_up", row.income_up},
                                         {"need_foot", row.need_foot}}) {
        NotNegative(name, field, value);
      }
      NotNegative(name, "spawn_condition", row.spawn_condition);
      tools_.insert(row.id);
    }
    const auto first = std::ranges::find(data_.spec_tool, kFirstTool, &ToolSpecData::id);
    if (first == data_.spec_tool.end()) {
      Refuse("spec_tool: there is no tool {}, which the first cat orders", kFirstTool);
    } else if (first->probability <= 0 || first->spawn_condition > 0) {
      Refuse("{}: the first cat orders it, so probability must be above 0 and spawn_condition 0",
             RowName("spec_tool", first - data_.spec_tool.begin(), fmt::format("id {}", kFirstTool)));
    }
  }

  void Staff() {
    Unique("spec_staff", data_.spec_staff, "id", [](const StaffSpecData& row) { return row.id; });
    for (size_t i = 0; i < data_.spec_staff.size(); ++i) {
      const StaffSpecData& row = data_.spec_staff[i];
      const RowRef name{"spec_staff", i, [&row] { return std::string(fmt::format("id {}", row.id)); }};
      for (const auto& [field, value] : {std::pair{"need_foot", row.need_foot},
                                         {"need_heart", row.need_heart},
                                         {"need_heart_diff", row.need_heart_diff}}) {
        NotNegative(name, field, value);
      }
      NotNegative(name, "level_up_interval", row.level_up_interval);
      NotNegative(name, "level_up_interval_diff", row.level_up_interval_diff);
      staff_.insert(row.id);
      // The first dog is there from the start and is never introduced.
      if (row.id != kFirstStaff) NeedDialogue(name, "id", fmt::format("staff_encounter_{}", row.id));
    }
    if (!staff_.contains(kFirstStaff))
      Refuse("spec_staff: there is no dog {}, who is there from the start", kFirstStaff);
  }

  void Decorations() {
    Unique("spec_decoration", data_.spec_decoration, "type and id",
           [](const DecorationSpecData& row) { return fmt::format("{}_{}", row.type, row.id); });
    for (size_t i = 0; i < data_.spec_decoration.size(); ++i) {
      const DecorationSpecData& row = data_.spec_decoration[i];
      const RowRef name{"spec_decoration", i, [&row] { return std::string(fmt::format("{}_{}", row.type, row.id)); }};
      if (row.id < 0 || row.id >= DecorationSpecData::SERIES) {
        Refuse("{}, id: the level slot {} lies outside 0 to {}", name, row.id, DecorationSpecData::SERIES - 1);
      }
      for (const auto& [field, value] : {std::pair{"need_foot", row.need_foot},
                                         {"need_clam", row.need_clam},
                                         {"need_heart", row.need_heart},
                                         {"need_event_currency", row.need_event_currency},
                                         {"capacity", row.capacity},
                                         {"capacity_clam", row.capacity_clam}}) {
        NotNegative(name, field, value);
      }
      NotNegative(name, "increase_efficiency", row.increase_efficiency);
      if (row.type == kRatType && row.increase_efficiency <= 0) {
        Refuse("{}, increase_efficiency: a rat without efficiency never finishes a toy", name);
      }
      levels_.insert(fmt::format("{}_{}", row.type, row.id));
    }
    long long price = 0;
    for (const auto& [type, slot] : kTutorialPurchases) {
      const auto row = std::ranges::find_if(data_.spec_decoration, [&](const DecorationSpecData& level) {
        return level.type == type && level.id == slot;
      });
      if (row == data_.spec_decoration.end()) {
        return Refuse("spec_decoration: there is no {}_{}, which the tutorial buys", type, slot);
      }
      if (row->need_foot > 0 || row->need_clam > 0 || row->need_event_currency > 0) {
        Refuse("{}: the tutorial buys it, so it may cost hearts alone",
               RowName("spec_decoration", row - data_.spec_decoration.begin(), fmt::format("{}_{}", type, slot)));
      }
      price += row->need_heart;
    }
    if (!problem_ && Option("FIRST_USER_HEART") < static_cast<float>(price)) {
      Refuse("spec_option (FIRST_USER_HEART), option_value: {} does not pay the {} hearts of what the tutorial buys",
             Option("FIRST_USER_HEART"), price);
    }
  }

  void Customers() {
    Unique("spec_customer", data_.spec_customer, "id",
           [](const CustomerSpecData& row) { return std::string_view(row.id); });
    for (size_t i = 0; i < data_.spec_customer.size(); ++i) {
      const CustomerSpecData& row = data_.spec_customer[i];
      const RowRef name{"spec_customer", i, [&row] { return std::string(row.id); }};
      const auto pieces = engine::Split(row.id, '_');
      if (pieces.size() != 2 || (pieces[0] != "cat" && pieces[0] != "special") ||
          engine::ParseInt(pieces[1]).value_or(0) < 1) {
        Refuse("{}, id: \"{}\" is neither cat_N nor special_N", name, row.id);
      }
      NotNegative(name, "probability", row.probability);
      NotNegative(name, "min_foot", row.min_foot);
      NotNegative(name, "spawn_interval", row.spawn_interval);
      for (const auto& [field, tool] :
           {std::pair{"tool_1", &row.tool_1}, {"tool_2", &row.tool_2}, {"tool_3", &row.tool_3}}) {
        if (!tool->empty() && !tools_.contains(engine::ParseInt(*tool).value_or(-1))) {
          Refuse("{}, {}: there is no tool \"{}\"", name, field, *tool);
        }
      }
      for (const auto& [field, level] : {std::pair{"deco_1", &row.deco_1}, {"deco_2", &row.deco_2}}) {
        if (!level->empty() && *level != "0" && !levels_.contains(*level)) {
          Refuse("{}, {}: there is no decoration level \"{}\"", name, field, *level);
        }
      }
      customers_.insert(row.id);
    }
    if (!customers_.contains(std::string(kFirstCat))) Refuse("spec_customer: there is no {}, the first cat", kFirstCat);
    for (int guest = 1; guest <= kGuestCount; ++guest) {
      if (!customers_.contains(fmt::format("special_{}", guest)))
        Refuse("spec_customer: there is no guest special_{}", guest);
    }
  }

  void Dialogues() {
    Unique("spec_dialogue", data_.spec_dialogue, "key and page",
           [](const DialogueSpecData& row) { return fmt::format("{} page {}", row.key, row.page); });
    for (size_t i = 0; i < data_.spec_dialogue.size(); ++i) {
      const DialogueSpecData& row = data_.spec_dialogue[i];
      const RowRef name{"spec_dialogue", i,
                        [&row] { return std::string(fmt::format("{} page {}", row.key, row.page)); }};
      if (row.page < 1) Refuse("{}, page: {} is below 1", name, row.page);
      NotNegative(name, "dialogue_event_reward_heart", row.dialogue_event_reward_heart);
      const auto id = engine::ParseInt(row.dialogue_event_param).value_or(-1);
      if (row.talker.starts_with(kDogTalker) &&
          !staff_.contains(engine::ParseInt(row.talker.substr(kDogTalker.size())).value_or(-1))) {
        Refuse("{}, talker: there is no dog \"{}\"", name, row.talker);
      }
      if (row.dialogue_event == "OPEN_TOOL_DETAIL" && !tools_.contains(id)) {
        Refuse("{}, dialogue_event_param: there is no tool \"{}\"", name, row.dialogue_event_param);
      }
      if ((row.dialogue_event == "OPEN_STAFF_DETAIL" || row.dialogue_event == "REWARD_HEART") && !staff_.contains(id)) {
        Refuse("{}, dialogue_event_param: there is no dog \"{}\"", name, row.dialogue_event_param);
      }
      if (row.dialogue_event == "OPEN_DECORATION_DETAIL") {
        const auto pieces = engine::Split(row.dialogue_event_param, '_');
        if (pieces.size() != 3 || !levels_.contains(fmt::format("{}_{}", pieces[0], pieces[2]))) {
          Refuse("{}, dialogue_event_param: there is no decoration level \"{}\"", name, row.dialogue_event_param);
        }
      }
    }
    for (const std::string& key : RequiredDialogues()) NeedDialogue("spec_dialogue", "key", key);
    const int guides = static_cast<int>(std::min<float>(Option("MAX_GUIDE_INDEX"), kLargestCount));
    for (int guide = 1; guide <= guides && !problem_; ++guide) {
      NeedDialogue("spec_option (MAX_GUIDE_INDEX)", "option_value", fmt::format("guide_{}", guide));
    }
  }

  template <class Where>
  void NeedDialogue(const Where& where, std::string_view field, const std::string& key) {
    if (dialogues_.empty()) {
      for (const DialogueSpecData& row : data_.spec_dialogue) dialogues_.insert(row.key);
    }
    if (!dialogues_.contains(key)) Refuse("{}, {}: there is no dialogue {}", where, field, key);
  }

  void Quests() {
    for (size_t i = 0; i < data_.spec_quest.size(); ++i) {
      const QuestSpecData& row = data_.spec_quest[i];
      const RowRef name{"spec_quest", i, [&row] { return std::string(fmt::format("id {}", row.id)); }};
      // Saves know a quest by its position; one without an id is left out.
      if (row.id == 0) continue;
      if (row.id != static_cast<int>(i) + 1) Refuse("{}, id: {} must be {}, the row's position", name, row.id, i + 1);
      if (row.category < 1 || row.category > kLastQuestCategory) {
        Refuse("{}, category: {} lies outside 1 to {}", name, row.category, kLastQuestCategory);
      }
      if (row.object_value < 1) Refuse("{}, object_value: {} is below 1", name, row.object_value);
      NotNegative(name, "reward_value", row.reward_value);
    }
  }

  void Texts() {
    Unique("spec_localizing", data_.spec_localizing, "key",
           [](const LocalizeSpecData& row) { return std::string_view(row.key); });
  }

  void Tutorial() {
    std::unordered_set<int> steps;
    for (const TutorialSpecData& row : data_.spec_tutorial) steps.insert(row.step);
    for (const int step : RequiredTutorialSteps()) {
      if (!steps.contains(step)) Refuse("spec_tutorial: there is no step {}", step);
    }
  }

  void Skins() {
    Unique("spec_skin", data_.spec_skin, "type and id",
           [](const SkinSpecData& row) { return SkinKey{static_cast<eSkinType>(row.type), row.id}.ToString(); });
    for (size_t i = 0; i < data_.spec_skin.size(); ++i) {
      const SkinSpecData& row = data_.spec_skin[i];
      const RowRef name{"spec_skin", i,
                        [&row] { return std::string(SkinKey{static_cast<eSkinType>(row.type), row.id}.ToString()); }};
      if (row.type < 1 || row.type > static_cast<int>(kSkinTypes.size())) {
        Refuse("{}, type: {} lies outside 1 to {}", name, row.type, kSkinTypes.size());
      }
      for (const auto& [field, value] : {std::pair{"need_jewel", row.need_jewel},
                                         {"need_foot", row.need_foot},
                                         {"need_clam", row.need_clam},
                                         {"need_heart", row.need_heart},
                                         {"need_event_currency", row.need_event_currency}}) {
        NotNegative(name, field, value);
      }
    }
  }

  const GameSpec& data_;
  std::optional<std::string> problem_;
  std::unordered_map<std::string, float> options_;
  std::unordered_set<int> tools_;
  std::unordered_set<int> staff_;
  std::unordered_set<std::string> levels_;
  std::unordered_set<std::string> customers_;
  std::unordered_set<std::string> dialogues_;
};

std::string Described(const engine::JsonFault& fault) {
  // A fault of the whole text is one of its syntax, which has a line, or of its shape.
  if (fault.path.empty()) {
    return (fault.problem.starts_with("line ") ? "the balance data is not JSON: " : "the balance data: ") +
           fault.problem;
  }
  if (fault.path.size() == 1) return fmt::format("{}: {}", fault.path[0], fault.problem);
  const std::string row = RowName(fault.path[0], engine::ParseInt(fault.path[1]).value_or(0));
  if (fault.path.size() == 2) return fmt::format("{}: {}", row, fault.problem);
  return fmt::format("{}, {}: {}", row, fmt::join(fault.path.begin() + 2, fault.path.end(), "."), fault.problem);
}

}  // namespace

std::vector<RequiredOption> RequiredOptions() {
  std::vector<RequiredOption> options;
  for (const auto& [family, use] : kOptions) {
    for (std::string& key : Keys(family)) options.push_back({std::move(key), use == Use::Divisor});
  }
  for (const std::string_view source : kIncomeSources) {
    options.push_back({fmt::format("{}_INCOME_BASE", source)});
    options.push_back({fmt::format("{}_INCOME_INCREASE_PER_FOOT", source)});
  }
  return options;
}

std::vector<std::string> RequiredDialogues() {
  std::vector<std::string> keys;
  for (const KeyFamily& family : kDialogues) std::ranges::move(Keys(family), std::back_inserter(keys));
  return keys;
}

std::vector<int> RequiredTutorialSteps() {
  std::vector<int> steps;
  for (const KeyFamily& family : kTutorialSteps) {
    for (int step = family.first; step <= family.last; ++step) steps.push_back(step);
  }
  return steps;
}

size_t LargestText() { return engine::Http::kMaxReplyBytes - kReplyRoom; }

std::optional<std::string> Problem(const GameSpec& data) { return Rules(data).Check(); }

std::optional<GameSpec> Read(std::string_view json, std::string& problem) {
  constexpr double kMiB = 1 << 20;
  if (json.size() > LargestText()) {
    problem = fmt::format("the balance data is {:.1f} MiB, and a game downloads at most {:.1f} MiB of it",
                          static_cast<double>(json.size()) / kMiB, static_cast<double>(LargestText()) / kMiB);
    return std::nullopt;
  }
  auto read = engine::FromJsonStrictly<GameSpec>(json);
  if (const auto* fault = std::get_if<engine::JsonFault>(&read)) {
    problem = Described(*fault);
    return std::nullopt;
  }
  auto& data = std::get<GameSpec>(read);
  if (auto found = Problem(data)) {
    problem = std::move(*found);
    return std::nullopt;
  }
  return std::move(data);
}

std::optional<std::string> Problem(std::string_view json) {
  std::string problem;
  if (Read(json, problem)) return std::nullopt;
  return problem;
}

std::optional<std::string> ForcedUpdate(const GameSpec& data) {
  const auto row = std::ranges::find(data.spec_option, "FORCE_UPDATE_VERSION", &OptionSpecData::option_key);
  if (row == data.spec_option.end() || row->option_value <= GameConfiguration::AppVersion) return std::nullopt;
  const auto version = static_cast<long long>(row->option_value);
  return fmt::format(
      "FORCE_UPDATE_VERSION {} sends every game below it to the store before it plays: the {} versions from {}, the "
      "games' own, to {}, and all older ones",
      version, version - GameConfiguration::AppVersion, GameConfiguration::AppVersion, version - 1);
}

}  // namespace SpecCheck
