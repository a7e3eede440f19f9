#include "data/spec/SpecCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <set>
#include <unordered_set>

#include "core/GameConfiguration.h"
#include "data/Counting.h"
#include "data/spec/FirstSteps.h"
#include "data/spec/QuestCounters.h"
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
using FirstSteps::kFirstCat;
using FirstSteps::kFirstTool;
constexpr int kFirstStaff = FirstSteps::kFirstDog;
constexpr int kRatType = FirstSteps::kRatWorkPlaceType;
constexpr std::string_view kDogTalker = "staff_name_";
// A new player sees the first toy made within this many seconds after the tutorial, by a rat of the first level.
constexpr double kFirstToySeconds = 120;
// A text holds no character that moves or hides others: no control character but the line break, and no mark of
// writing direction.
constexpr char32_t kDirectionMarks[] = {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C,
                                        0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};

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

// The dialogues that the game starts by itself besides those of the tutorial's steps, the guides and the dogs.
constexpr KeyFamily kDialogues[] = {
    {"foot_tutorial"}, {"backpack_tutorial_{}", 1, 2}, {"quest_enabled"}, {"guide_finished"},
    {"sponsor_encounter"}, {"sales_person_encounter"}, {"cucumber_encounter"}, {"thief_encounter"},
    {"sheep_encounter"}, {"math_man_encounter"}, {"cow_woman_encounter"}, {"penguin_encounter"},
};
// clang-format on

// The character that a text begins with, and the bytes that it takes; a byte that begins none is one of its own.
std::pair<char32_t, size_t> FirstCharacter(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length <= 1 || length > text.size()) return {lead, 1};
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {lead, 1};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  return {code, length};
}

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

// What tells a row of each table from the others, besides its position.
std::string KeyOf(const ToolSpecData& row) { return fmt::format("id {}", row.id); }
std::string KeyOf(const StaffSpecData& row) { return fmt::format("id {}", row.id); }
std::string KeyOf(const DecorationSpecData& row) { return fmt::format("{}_{}", row.type, row.id); }
std::string KeyOf(const CustomerSpecData& row) { return row.id; }
std::string KeyOf(const DialogueSpecData& row) { return fmt::format("{} page {}", row.key, row.page); }
std::string KeyOf(const QuestSpecData& row) { return fmt::format("id {}", row.id); }
std::string KeyOf(const LocalizeSpecData& row) { return row.key; }
std::string KeyOf(const TutorialSpecData& row) { return fmt::format("step {} {}", row.step, row.ui_key); }
std::string KeyOf(const OptionSpecData& row) { return row.option_key; }
std::string KeyOf(const SkinSpecData& row) { return SkinKey{static_cast<eSkinType>(row.type), row.id}.ToString(); }

template <auto table>
std::string KeyIn(const GameSpec& data, size_t index) {
  const auto& rows = data.*table;
  return index < rows.size() ? KeyOf(rows[index]) : std::string();
}

// Empty for a table that the game does not know.
std::string RowKey(const GameSpec& data, std::string_view table, size_t index) {
  using Key = std::string (*)(const GameSpec&, size_t);
  static constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"spec_tool", KeyIn<&GameSpec::spec_tool>},
      {"spec_staff", KeyIn<&GameSpec::spec_staff>},
      {"spec_decoration", KeyIn<&GameSpec::spec_decoration>},
      {"spec_customer", KeyIn<&GameSpec::spec_customer>},
      {"spec_dialogue", KeyIn<&GameSpec::spec_dialogue>},
      {"spec_quest", KeyIn<&GameSpec::spec_quest>},
      {"spec_localizing", KeyIn<&GameSpec::spec_localizing>},
      {"spec_tutorial", KeyIn<&GameSpec::spec_tutorial>},
      {"spec_option", KeyIn<&GameSpec::spec_option>},
      {"spec_skin", KeyIn<&GameSpec::spec_skin>},
  };
  const auto* found = std::ranges::find(kKeys, table, &std::pair<std::string_view, Key>::first);
  return found == std::end(kKeys) ? std::string() : found->second(data, index);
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

// Walks over every value of every row, and notes the first number that lies beyond what play counts to, and the first
// text that holds a character that moves or hides others.
class Values final : public engine::JsonArchive {
 public:
  explicit Values(const GameSpec& data) : data_(data) {}

  std::optional<std::string> problem;

 private:
  void Value(bool&) override {}
  void Value(int& value) override { Check(value); }
  void Value(int64_t& value) override { Check(static_cast<double>(value)); }
  void Value(float& value) override { Check(value); }
  void Value(double& value) override { Check(value); }
  void Value(std::string& value) override { Check(value); }
  void Value(engine::Moment&) override {}
  size_t BeginList(size_t size) override { return size; }
  // The keys are those of the member lists, which last as long as the program.
  bool EnterMember(std::string_view key) override {
    if (problem) return false;
    keys_.push_back(key);
    return true;
  }
  void EnterElement(size_t index) override {
    row_ = index;
    keys_.emplace_back();
  }
  void Leave() override { keys_.pop_back(); }

  std::string Row() const { return RowName(keys_.front(), row_, RowKey(data_, keys_.front(), row_)); }

  void Check(double value) {
    if (problem || (std::isfinite(value) && std::abs(value) <= kLargestCount)) return;
    problem = fmt::format("{}, {}: {} is beyond {}, the most that the game counts", Row(), keys_.back(), value,
                          kLargestCount);
  }

  void Check(std::string_view text) {
    if (problem) return;
    size_t character = 0;
    for (size_t at = 0; at < text.size(); ++character) {
      const auto [code, length] = FirstCharacter(text.substr(at));
      at += length;
      const bool control = (code < U' ' && code != U'\n') || (code >= 0x7F && code < 0xA0);
      if (!control && std::ranges::count(kDirectionMarks, code) == 0) continue;
      problem = fmt::format(
          "{}, {}: character {} is U+{:04X}, and a text holds no control characters but line breaks, "
          "and no marks of writing direction",
          Row(), keys_.back(), character + 1, static_cast<uint32_t>(code));
      return;
    }
  }

  const GameSpec& data_;
  std::vector<std::string_view> keys_;
  size_t row_ = 0;
};

class Rules {
 public:
  explicit Rules(const GameSpec& data) : data_(data) {}

  std::optional<std::string> Check() {
    Tables();
    if (problem_) return problem_;
    Values values(data_);
    values.Transfer(const_cast<GameSpec&>(data_));  // the walk changes nothing
    if (values.problem) return values.problem;
    Options();
    Tools();
    Staff();
    Decorations();
    Customers();
    Dialogues();
    Quests();
    Tutorial();
    Texts();
    Skins();
    NewPlayer();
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
    for (const auto& [type, slot] : FirstSteps::kTutorialPurchases) {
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
      if (!IsQuestCounter(row.key)) Refuse("{}, key: the game counts nothing called \"{}\"", name, row.key);
      NotNegative(name, "reward_value", row.reward_value);
    }
  }

  void Texts() {
    Unique("spec_localizing", data_.spec_localizing, "key",
           [](const LocalizeSpecData& row) { return std::string_view(row.key); });
    std::unordered_set<std::string_view> worded;
    for (const LocalizeSpecData& row : data_.spec_localizing) {
      if (!row.en.empty()) worded.insert(row.key);
    }
    for (const auto& [key, namer] : NamedTexts(data_)) {
      if (!worded.contains(key)) Refuse("spec_localizing: there is no English text {}, which {} names", key, namer);
    }
  }

  // Right after the tutorial a new player owns the first toy, the first dog and what the tutorial bought. A rat of the
  // first level must make that toy soon, the toy must earn hearts, and some cat must come for it.
  void NewPlayer() {
    if (problem_) return;
    const auto level = [this](int type, int slot) {
      return std::ranges::find_if(data_.spec_decoration,
                                  [&](const auto& row) { return row.type == type && row.id == slot; });
    };
    const auto rat = level(kRatType, FirstSteps::kFirstPurchaseSlot);
    const auto seat = level(FirstSteps::kSeatType, FirstSteps::kFirstPurchaseSlot);
    const auto tool = std::ranges::find(data_.spec_tool, kFirstTool, &ToolSpecData::id);
    const auto dog = std::ranges::find(data_.spec_staff, kFirstStaff, &StaffSpecData::id);
    const std::string toolRow = RowName("spec_tool", tool - data_.spec_tool.begin(), fmt::format("id {}", kFirstTool));

    // The tutorial's toy takes one unit of work, and every later one its task_size.
    const auto seconds = [&](double work) { return work / static_cast<double>(rat->increase_efficiency); };
    if (seconds(1) > kFirstToySeconds) {
      return Refuse(
          "{}, increase_efficiency: {} has a rat of the first level take {} s over the tutorial's toy, and "
          "a new player must see it made within {:.0f} s",
          RowName("spec_decoration", rat - data_.spec_decoration.begin(), FirstSteps::kFirstRat),
          rat->increase_efficiency, Seconds(seconds(1)), kFirstToySeconds);
    }
    if (seconds(tool->task_size) > kFirstToySeconds) {
      return Refuse(
          "{}, task_size: a rat of the first level takes {} s to make it, and a new player must see the "
          "first toy made within {:.0f} s",
          toolRow, Seconds(seconds(tool->task_size)), kFirstToySeconds);
    }
    const long long hearts = static_cast<long long>(tool->income) + seat->heart_increase + rat->heart_increase;
    if (hearts <= 0) {
      return Refuse(
          "{}, income: the first toy earns a new player {} hearts, with what the tutorial buys, and it must "
          "earn some",
          toolRow, hearts);
    }
    const long long pawPrints = static_cast<long long>(seat->foot_increase) + rat->foot_increase + dog->foot_increase;
    if (std::ranges::none_of(data_.spec_customer,
                             [&](const CustomerSpecData& cat) { return ComesAtFirst(cat, pawPrints); })) {
      Refuse(
          "spec_customer: no cat comes after the tutorial, for each asks for more than a new player has: {} paw "
          "prints, the toy {}, and the decorations {} and {}, or is drawn with a probability of 0",
          pawPrints, kFirstTool, FirstSteps::kFirstSeat, FirstSteps::kFirstRat);
    }
  }

  // A long time in a few digits.
  static std::string Seconds(double seconds) {
    return seconds < 1e6 ? fmt::format("{:.0f}", seconds) : fmt::format("{:.2g}", seconds);
  }

  static bool ComesAtFirst(const CustomerSpecData& cat, long long pawPrints) {
    const auto owned = [](const std::string& level) {
      return level.empty() || level == "0" || level == FirstSteps::kFirstSeat || level == FirstSteps::kFirstRat;
    };
    const auto ownsTool = [](const std::string& tool) { return tool.empty() || tool == std::to_string(kFirstTool); };
    return cat.id.starts_with("cat_") && cat.probability > 0 && cat.need_key.empty() && cat.min_foot <= pawPrints &&
           ownsTool(cat.tool_1) && ownsTool(cat.tool_2) && ownsTool(cat.tool_3) && owned(cat.deco_1) &&
           owned(cat.deco_2);
  }

  // The pages of the game's own steps point, in order, at what the game has the player do in them.
  void Tutorial() {
    for (const FirstSteps::TutorialStep& step : FirstSteps::kTutorialSteps) {
      std::vector<std::string_view> pages;
      for (const TutorialSpecData& row : data_.spec_tutorial) {
        if (row.step == step.number) pages.push_back(row.ui_key);
      }
      std::vector<std::string_view> wanted(step.pages.begin(), std::ranges::find(step.pages, std::string_view()));
      if (pages.empty()) {
        Refuse("spec_tutorial: there is no step {}", step.number);
      } else if (pages != wanted) {
        Refuse("spec_tutorial, step {}: its pages point at {}, and they must point at {}, in that order", step.number,
               fmt::join(pages, ", "), fmt::join(wanted, ", "));
      }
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

std::string Described(const engine::JsonFault& fault, const GameSpec& lenient) {
  // A fault of the whole text is one of its syntax, which has a line, or of its shape.
  if (fault.path.empty()) {
    return (fault.problem.starts_with("line ") ? "the balance data is not JSON: " : "the balance data: ") +
           fault.problem;
  }
  if (fault.path.size() == 1) return fmt::format("{}: {}", fault.path[0], fault.problem);
  const auto index = static_cast<size_t>(engine::ParseInt(fault.path[1]).value_or(0));
  // A row that is no record has no key to be known by.
  if (fault.path.size() == 2) return fmt::format("{}: {}", RowName(fault.path[0], index), fault.problem);
  return fmt::format("{}, {}: {}", RowName(fault.path[0], index, RowKey(lenient, fault.path[0], index)),
                     fmt::join(fault.path.begin() + 2, fault.path.end(), "."), fault.problem);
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
  std::set<std::string> tutorial;
  for (const FirstSteps::TutorialStep& step : FirstSteps::kTutorialSteps) {
    for (const std::string_view key : {step.after, step.then}) {
      if (!key.empty()) tutorial.emplace(key);
    }
  }
  std::vector<std::string> keys(tutorial.begin(), tutorial.end());
  for (const KeyFamily& family : kDialogues) std::ranges::move(Keys(family), std::back_inserter(keys));
  return keys;
}

std::vector<int> RequiredTutorialSteps() {
  std::vector<int> steps;
  for (const FirstSteps::TutorialStep& step : FirstSteps::kTutorialSteps) steps.push_back(step.number);
  return steps;
}

std::vector<NamedText> NamedTexts(const GameSpec& data) {
  std::vector<NamedText> texts;
  const auto name = [&](std::string_view table, size_t index, std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) {
      if (!key.empty()) texts.push_back({key, RowName(table, index, RowKey(data, table, index))});
    }
  };
  const auto each = [&](std::string_view table, const auto& rows, const auto& keysOf) {
    for (size_t i = 0; i < rows.size(); ++i) keysOf(table, i, rows[i]);
  };
  each("spec_tool", data.spec_tool, [&](auto table, size_t i, const ToolSpecData& row) {
    name(table, i, {fmt::format("tool_name_{}", row.id), fmt::format("tool_desc_{}", row.id)});
  });
  each("spec_staff", data.spec_staff, [&](auto table, size_t i, const StaffSpecData& row) {
    name(table, i,
         {fmt::format("staff_name_{}", row.id), fmt::format("staff_desc_{}", row.id),
          fmt::format("staff_role_{}", row.id), row.condition});
  });
  each("spec_decoration", data.spec_decoration, [&](auto table, size_t i, const DecorationSpecData& row) {
    name(table, i,
         {fmt::format("deco_name_{}_{}", row.type, row.id), fmt::format("deco_desc_{}_{}", row.type, row.id)});
  });
  each("spec_customer", data.spec_customer, [&](auto table, size_t i, const CustomerSpecData& row) {
    name(table, i, {"customer_name_" + row.id, "customer_desc_" + row.id});
  });
  each("spec_dialogue", data.spec_dialogue,
       [&](auto table, size_t i, const DialogueSpecData& row) { name(table, i, {row.content_key}); });
  each("spec_tutorial", data.spec_tutorial, [&](auto table, size_t i, const TutorialSpecData& row) {
    name(table, i, {fmt::format("tutorial_{}_{}", row.step, row.ui_key)});
  });
  each("spec_skin", data.spec_skin, [&](auto table, size_t i, const SkinSpecData& row) {
    name(table, i, {"package_" + SkinKey{static_cast<eSkinType>(row.type), row.id}.ToString()});
  });
  return texts;
}

size_t LargestText() { return engine::Http::kMaxReplyBytes - kReplyRoom; }

std::optional<std::string> Problem(const GameSpec& data) { return Rules(data).Check(); }

std::string TooLarge(size_t size, bool exact) {
  constexpr double kMiB = 1 << 20;
  const auto inMiB = [](size_t bytes) { return fmt::format("{:.1f} MiB", static_cast<double>(bytes) / kMiB); };
  // Near the limit the MiB would look alike.
  const bool alike = inMiB(size) == inMiB(LargestText());
  const auto shown = [&](size_t bytes) {
    return alike ? fmt::format("{} bytes", engine::N0(static_cast<int64_t>(bytes))) : inMiB(bytes);
  };
  return fmt::format("the balance data is {}{}, and a game downloads at most {} of it", exact ? "" : "more than ",
                     shown(exact ? size : LargestText()), shown(LargestText()));
}

std::optional<GameSpec> Read(std::string_view json, std::string& problem) {
  if (json.size() > LargestText()) {
    problem = TooLarge(json.size());
    return std::nullopt;
  }
  // The reply that carries the balance data nests it one deeper.
  auto read = engine::FromJsonStrictly<GameSpec>(json, engine::kMaxJsonDepth - 1);
  if (const auto* fault = std::get_if<engine::JsonFault>(&read)) {
    problem = Described(*fault, engine::FromJson<GameSpec>(json).value_or(GameSpec()));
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
  // A game goes to the store when its version lies below the option, so the newest one that goes is this.
  const auto newest = static_cast<long long>(std::ceil(row->option_value)) - 1;
  const long long count = newest - GameConfiguration::AppVersion + 1;
  const std::string versions = count == 1 ? fmt::format("version {}, the games' own", newest)
                                          : fmt::format("the {} versions from {}, the games' own, to {}", count,
                                                        GameConfiguration::AppVersion, newest);
  return fmt::format(
      "FORCE_UPDATE_VERSION {} sends every game below it to the store before it plays: {}, and all "
      "older ones",
      row->option_value, versions);
}

}  // namespace SpecCheck
