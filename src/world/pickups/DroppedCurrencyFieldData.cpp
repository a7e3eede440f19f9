/*
 * Mirrors the list of pickups on the field in one JSON string in the preferences. The first Get
 * parses that string, or starts empty, and drops records that fail the check; later calls share
 * the same object. Store and Release find a record by the pickup's address in Root, which is not
 * part of the JSON.
 */
#include "world/pickups/DroppedCurrencyFieldData.h"

#include "world/pickups/DroppedCurrency.h"

namespace {

constexpr std::string_view kPreference = "heart_on_field";

// The stored number is cast to the enum without a check, so the range is tested here; an amount of
// 0 passes.
bool IsSound(const DroppedCurrencyInfo& info) {
  const auto type = static_cast<CurrencyType>(info.type);
  return type >= CurrencyType::Heart && type <= CurrencyType::Pass && type != CurrencyType::Jewel && info.amount >= 0;
}

DroppedCurrencyFieldData Read() {
  auto data =
      FromJson<DroppedCurrencyFieldData>(Preferences::GetString(kPreference)).value_or(DroppedCurrencyFieldData());
  std::erase_if(data.heartOnFields, std::not_fn(IsSound));
  return data;
}

}  // namespace

DroppedCurrencyFieldData& DroppedCurrencyFieldData::Get() {
  static DroppedCurrencyFieldData fieldData = Read();
  return fieldData;
}

void DroppedCurrencyFieldData::Store(const DroppedCurrency& pickup) {
  const auto found = std::ranges::find(heartOnFields, &pickup, &DroppedCurrencyInfo::Root);
  const Vec2 position = pickup.Position();
  (found == heartOnFields.end() ? heartOnFields.emplace_back() : *found) = {
      static_cast<int>(pickup.currencyType), {position.x, position.y}, pickup.Amount(), &pickup};
  Preferences::SetString(kPreference, ToJson(*this));
}

void DroppedCurrencyFieldData::Release(const DroppedCurrency& pickup) {
  const auto found = std::ranges::find(heartOnFields, &pickup, &DroppedCurrencyInfo::Root);
  if (found == heartOnFields.end()) return;
  // The link is cut even when the record stays, so a later pickup at the same address cannot match
  // it.
  found->Root = nullptr;
  if (!pickup.pressed) return;
  heartOnFields.erase(found);
  Preferences::SetString(kPreference, ToJson(*this));
}
