#pragma once

#include "data/spec/GameSpec.h"

// Balance data with round numbers, so that tuning the real game breaks no test of the rules.
inline GameSpec SmallSpec() {
  return engine::FromJson<GameSpec>(R"({
    "spec_tool": [{"id": 1, "need_heart_up": 30, "income": 5, "income_up": 2}],
    "spec_staff": [{"id": 1}, {"id": 2, "need_heart": 100, "need_heart_diff": 50, "foot_increase": 3,
                    "foot_increase_diff": 2, "level_up_interval": 600, "level_up_interval_diff": 60}],
    "spec_decoration": [{"type": 4, "id": 1, "capacity": 3000},
                        {"type": 8, "id": 0, "foot_increase": 10, "heart_per_min": 1},
                        {"type": 8, "id": 1, "foot_increase": 100, "heart_per_min": 2}],
    "spec_customer": [{"id": "cat_1"}],
    "spec_quest": [{"id": 1, "category": 2}, {"id": 2, "category": 1}],
    "spec_localizing": [{"key": "hello", "en": "Hello, {0}", "de": "Hallo, {0}"}, {"key": ""}, {"key": ""}],
    "spec_option": [{"option_key": "FIRST_USER_HEART", "option_value": 300.9},
                    {"option_key": "INFRONT_TOTAL_MIN", "option_value": 60}],
    "spec_skin": [{"type": 1, "id": 3, "foot_increase": 1000, "heart_increase": 4}]
  })")
      .value();
}
