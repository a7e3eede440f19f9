#pragma once

#include <algorithm>
#include <set>

#include "core/GameConfiguration.h"
#include "core/util/Utils.h"
#include "data/spec/GameSpec.h"
#include "data/spec/SpecCheck.h"
#include "engine/base/Assets.h"

// A text for each that the rows name and that is missing, worded as its key.
inline void AddNamedTexts(GameSpec& spec) {
  std::set<std::string, std::less<>> texts;
  for (const LocalizeSpecData& row : spec.spec_localizing) texts.insert(row.key);
  for (const auto& [key, namer] : SpecCheck::NamedTexts(spec)) {
    if (texts.insert(key).second) spec.spec_localizing.push_back({.key = key, .en = key, .kr = key});
  }
}

// The rows and options without which the game refuses a copy, taken from the built-in one and emptied: options at 0
// (1 where the game divides by them), dialogues without events and guests without conditions; and the texts that the
// rows name, each worded as its key.
inline void AddWhatPlayNeeds(GameSpec& spec) {
  static const GameSpec builtIn =
      engine::FromJson<GameSpec>(
          Utils::Decrypt(engine::Assets::Read("local_spec"), GameConfiguration::GlobalSetting::DefaultDataPassword)
              .value())
          .value();
  std::set<std::string, std::less<>> options;
  for (const OptionSpecData& row : spec.spec_option) options.insert(row.option_key);
  for (const OptionSpecData& row : builtIn.spec_option) {
    const bool divisor = row.option_key == "CUSTOMER_SPAWN_INTERVAL_MAX" || row.option_key.starts_with("INFRONT_");
    if (!options.contains(row.option_key)) spec.spec_option.push_back({row.option_key, divisor ? 1.f : 0.f});
  }
  if (spec.spec_tutorial.empty()) spec.spec_tutorial = builtIn.spec_tutorial;
  for (const DialogueSpecData& row : builtIn.spec_dialogue) {
    if (row.key.starts_with("guide_") && row.key != "guide_finished") continue;
    if (std::ranges::count(spec.spec_dialogue, row.key, &DialogueSpecData::key) > 0) continue;
    spec.spec_dialogue.push_back({.key = row.key, .page = 1, .talker = "director"});
  }
  for (const CustomerSpecData& row : builtIn.spec_customer) {
    if (!row.id.starts_with("special_")) continue;
    spec.spec_customer.push_back({.id = row.id, .collection_order = row.collection_order, .spawn_interval = 60});
  }
  AddNamedTexts(spec);
}

// Balance data with round numbers, so that tuning the real game breaks no test of the rules.
inline GameSpec SmallSpec() {
  GameSpec spec = engine::FromJson<GameSpec>(R"({
    "spec_tool": [{"id": 1, "probability": 1, "need_heart_up": 30, "income": 5, "income_up": 2, "task_size": 1}],
    "spec_staff": [{"id": 1}, {"id": 2, "need_heart": 100, "need_heart_diff": 50, "foot_increase": 3,
                    "foot_increase_diff": 2, "level_up_interval": 600, "level_up_interval_diff": 60}],
    "spec_decoration": [{"type": 4, "id": 1, "capacity": 3000},
                        {"type": 8, "id": 0, "foot_increase": 10, "heart_per_min": 1},
                        {"type": 8, "id": 1, "foot_increase": 100, "heart_per_min": 2},
                        {"type": 18, "id": 1, "increase_efficiency": 1}],
    "spec_customer": [{"id": "cat_1", "probability": 1}],
    "spec_quest": [{"id": 1, "key": "daily_visit_count", "category": 2, "object_value": 1},
                   {"id": 2, "key": "cumulative_customer_visit", "category": 1, "object_value": 1}],
    "spec_localizing": [{"key": "hello", "en": "Hello, {0}", "de": "Hallo, {0}"}, {"key": ""}, {"key": ""}],
    "spec_option": [{"option_key": "FIRST_USER_HEART", "option_value": 300.9},
                    {"option_key": "INFRONT_TOTAL_MIN", "option_value": 60},
                    {"option_key": "ROULLETTE_PROB_0", "option_value": 1}],
    "spec_skin": [{"type": 1, "id": 3, "foot_increase": 1000, "heart_increase": 4}]
  })")
                      .value();
  AddWhatPlayNeeds(spec);
  return spec;
}
