/*
 * Looks options up in SpecDataManager's map; only HasOption() tells a stored 0 from a missing key.
 */
#include "data/spec/Options.h"

#include "data/spec/SpecDataManager.h"
#include "engine/base/Saturate.h"

float Option(std::string_view key) {
  const auto option = SpecDataManager::Options.find(key);
  return option == SpecDataManager::Options.end() ? 0 : option->second;
}

int OptionInt(std::string_view key) { return engine::SaturateCast<int>(Option(key)); }
// The value passes through a float, so whole numbers above 16,777,216 may already be rounded.
int64_t OptionLong(std::string_view key) { return engine::SaturateCast<int64_t>(Option(key)); }
bool HasOption(std::string_view key) { return SpecDataManager::Options.contains(key); }
