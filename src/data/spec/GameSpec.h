#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

// The rows of the balance data. The members are named as the columns of content/balance/, and the methods that give
// a text answer in the player's language.

// A toy that cats order and rats make.
struct ToolSpecData {
  int id = 0;
  int probability = 0;  // its weight when a cat picks what to order
  int need_heart = 0;
  int need_heart_up = 0;
  int64_t spawn_condition = 0;
  int spawn_min_foot = 0;
  int income = 0;
  int income_up = 0;
  int need_foot = 0;
  int task_size = 0;  // work units
  JSON_MEMBERS(id, probability, need_heart, need_heart_up, spawn_condition, spawn_min_foot, income, income_up,
               need_foot, task_size)

  std::string name() const;
  std::string desc() const;
};

// A staff dog. Each "diff" is the step per level of the value before it.
struct StaffSpecData {
  int id = 0;
  int need_foot = 0;
  int need_heart = 0;
  int need_heart_diff = 0;
  std::string condition;  // the text key of a further unlock condition, or empty
  int foot_increase = 0;
  int foot_increase_diff = 0;
  int role_val_1 = 0;
  int role_val_diff_1 = 0;
  int role_val_2 = 0;
  int role_val_diff_2 = 0;
  double level_up_interval = 0;  // seconds
  double level_up_interval_diff = 0;
  JSON_MEMBERS(id, need_foot, need_heart, need_heart_diff, condition, foot_increase, foot_increase_diff, role_val_1,
               role_val_diff_1, role_val_2, role_val_diff_2, level_up_interval, level_up_interval_diff)

  std::string name() const;
  std::string desc() const;
  std::string role_format() const;
};

// What a decoration level or a skin gives for as long as it is owned.
struct SpecEffects {
  int foot_increase = 0;
  int heart_increase = 0;  // extra hearts per served cat
  int heart_per_min = 0;
  int capacity = 0;  // of the front desk
  int capacity_clam = 0;
  float increase_efficiency = 0;  // a rat's work units per second
};

// One level of one type of decoration.
struct DecorationSpecData : SpecEffects {
  static constexpr int SERIES = 14;

  int type = 0;
  int id = 0;  // the level slot
  int need_foot = 0;
  int need_clam = 0;
  int need_heart = 0;
  int need_event_currency = 0;
  int event_type = 0;
  JSON_MEMBERS(type, id, need_foot, need_clam, need_heart, need_event_currency, event_type, foot_increase,
               heart_increase, heart_per_min, capacity, capacity_clam, increase_efficiency)

  std::string name() const;
  std::string desc() const;
};

// A cat ("cat_3") or a special guest ("special_5").
struct CustomerSpecData {
  int probability = 0;
  std::string id;
  int collection_order = 0;
  std::string need_key;  // the spawn group; empty is the group "none"
  int min_foot = 0;
  std::string tool_1, tool_2, tool_3;  // tools that must be owned, or empty
  std::string deco_1, deco_2;          // levels that must be bought, as "5_3"; empty or "0" for none
  std::string desc_special;
  int spawn_interval = 0;  // seconds between a guest's visits
  JSON_MEMBERS(probability, id, collection_order, need_key, min_foot, tool_1, tool_2, tool_3, deco_1, deco_2,
               desc_special, spawn_interval)

  std::string name() const;
  std::string desc() const;
};

// One page of a scripted dialogue.
struct DialogueSpecData {
  std::string key;
  int page = 0;
  std::string talker;
  std::string content_key;
  std::string dialogue_event;
  std::string dialogue_event_param;
  int64_t dialogue_event_reward_heart = 0;
  JSON_MEMBERS(key, page, talker, content_key, dialogue_event, dialogue_event_param, dialogue_event_reward_heart)

  std::string script() const;
};

// A quest. The one with id n is the n-th row.
struct QuestSpecData {
  static constexpr int kDailyCategory = 2;

  int order = 0;
  int id = 0;
  std::string key;  // what it counts
  std::string kr;
  int category = 0;  // 1 one-time, 2 daily, 3 seasonal
  int object_value = 0;
  std::string reward_type;  // "jewel", "seasonalPoint", or else hearts
  int reward_value = 0;
  JSON_MEMBERS(order, id, key, kr, category, object_value, reward_type, reward_value)
};

// One text in every language. Each language has its cell, though it may be empty: a Korean device shows an empty
// Korean cell as it is, so a missing one is refused rather than read as empty.
struct LocalizeSpecData {
  static constexpr bool kEveryMemberNeeded = true;

  std::string key;
  std::string en, kr, zh_cht, ja, zh_chs, tr, de, es, fr, pt, ru, th, id;
  JSON_MEMBERS(key, en, kr, zh_cht, ja, zh_chs, tr, de, es, fr, pt, ru, th, id)

  // In the device's language. An empty cell falls back to English, except in Korean.
  const std::string& value() const;
};

// One page of a tutorial step.
struct TutorialSpecData {
  int step = 0;
  std::string ui_key;  // the target that the page points at, or empty
  JSON_MEMBERS(step, ui_key)

  std::string script() const;
};

struct OptionSpecData {
  std::string option_key;
  float option_value = 0;
  JSON_MEMBERS(option_key, option_value)
};

struct SkinSpecData : SpecEffects {
  int type = 0;  // an eSkinType
  int id = 0;
  int need_jewel = 0;
  int need_foot = 0;
  int need_clam = 0;
  int need_heart = 0;
  int need_event_currency = 0;
  int event_type = 0;
  JSON_MEMBERS(type, id, need_jewel, need_foot, need_clam, need_heart, need_event_currency, event_type, foot_increase,
               heart_increase, heart_per_min, capacity, capacity_clam, increase_efficiency)

  // "01_03"
  std::string Key() const;
  std::string name() const;
  // In jewels, else hearts, else seasonal points. None for a skin that is not for sale.
  std::optional<int> Price() const;
};

// All the tuning and all the texts of the game, as one record.
struct GameSpec {
  std::vector<ToolSpecData> spec_tool;
  std::vector<StaffSpecData> spec_staff;
  std::vector<DecorationSpecData> spec_decoration;
  std::vector<CustomerSpecData> spec_customer;
  std::vector<DialogueSpecData> spec_dialogue;
  std::vector<QuestSpecData> spec_quest;
  std::vector<LocalizeSpecData> spec_localizing;
  std::vector<TutorialSpecData> spec_tutorial;
  std::vector<OptionSpecData> spec_option;
  std::vector<SkinSpecData> spec_skin;
  JSON_MEMBERS(spec_tool, spec_staff, spec_decoration, spec_customer, spec_dialogue, spec_quest, spec_localizing,
               spec_tutorial, spec_option, spec_skin)
};
