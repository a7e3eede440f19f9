/*
 * Takes decoration keys apart at their underscores and finds the balance row for an id and level
 * slot. The effect getters all read through Spec(), so they answer 0 when there is no row.
 */
#include "data/records/DecorationData.h"

#include "data/spec/SpecDataManager.h"
#include "engine/base/Format.h"

namespace {

int NumberOfKey(std::string_view key, size_t position) {
  // A piece that is absent or not a number reads as 0, so "5" has number 0 and index 0.
  const auto pieces = engine::Split(key, '_');
  return position < pieces.size() ? engine::ParseInt(pieces[position]).value_or(0) : 0;
}

}  // namespace

bool DecorationData::IsValid() const {
  // Slots run from 0 to 13, and the id must be listed exactly: "8_1" passes, "8" does not.
  return index >= 0 && index < DecorationSpecData::SERIES && std::ranges::find(ids, id) != ids.end();
}

const DecorationSpecData& DecorationData::Spec() const {
  return RowOrZeros(SpecDataManager::GetDecorationSpec(Type(), index));
}

int DecorationData::HeartPerMin() const { return Spec().heart_per_min; }
int DecorationData::HeartIncrease() const { return Spec().heart_increase; }
int DecorationData::FootIncrease() const { return Spec().foot_increase; }
int DecorationData::Capacity() const { return Spec().capacity; }
int DecorationData::CapacityClam() const { return Spec().capacity_clam; }
float DecorationData::IncreaseEfficiency() const { return Spec().increase_efficiency; }

std::string DecorationData::GetDecoId(std::string_view key) {
  const int number = NumberOfKey(key, 1);
  // Number 0 means the only one of its type: "5_0_4" gives "5", while "8_3_2" gives "8_3".
  return number == 0 ? std::to_string(GetDecoType(key)) : engine::Format("{0}_{1}", GetDecoType(key), number);
}

int DecorationData::GetDecoIndex(std::string_view key) { return NumberOfKey(key, 2); }
int DecorationData::GetDecoType(std::string_view key) { return NumberOfKey(key, 0); }
