#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"

struct DecorationSpecData;

// One bought level of one decoration.
struct DecorationData {
  // Every decoration of the world: a type, or a type and the number of one of its kind.
  static constexpr std::array<std::string_view, 37> ids{
      "1",    "4",  "5",  "7",    "8_1",  "8_2",  "8_3",  "8_4",  "8_5",  "8_6",  "9",    "10",   "13",
      "14",   "15", "16", "17",   "18_1", "18_2", "18_3", "18_4", "18_5", "18_6", "19_1", "19_2", "19_3",
      "19_4", "20", "21", "22_1", "22_2", "22_3", "22_4", "23",   "24",   "25",   "26"};

  std::string id;
  int index = 0;  // the level slot
  JSON_MEMBERS(id, index)

  // "8_3" gives 8; an id that starts with no number gives 0.
  int Type() const { return GetDecoType(id); }
  // Whether the world has such a decoration and such a level slot.
  bool IsValid() const;
  // Its balance row, or a row of zeros.
  const DecorationSpecData& Spec() const;

  int HeartPerMin() const;
  int HeartIncrease() const;
  int FootIncrease() const;
  int Capacity() const;
  int CapacityClam() const;
  float IncreaseEfficiency() const;

  // The pieces of a catalogue key: "8_3_2" is level 2 of "8_3", and "5_0_4" is level 4 of "5".
  static std::string GetDecoId(std::string_view key);
  static int GetDecoIndex(std::string_view key);
  static int GetDecoType(std::string_view key);

  bool operator==(const DecorationData&) const = default;
};
