/*
 * Finds a text in the shared balance-data dictionary, where each entry must hold a non-null value.
 */
#include "core/Localization.h"

#include "data/spec/SpecDataManager.h"

std::string ToLocalizedString(std::string_view key) {
  const auto& texts = SpecDataManager::localizedTextDictionary;
  const auto text = texts.find(key);
  return text == texts.end() ? std::string(key) : text->second->value();
}
