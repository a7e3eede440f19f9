#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"

// The text of a key in the player's language. A key that the balance data lacks is shown as it is.
std::string ToLocalizedString(std::string_view key);

// The same, with its "{0}", "{1}"... filled.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
  return engine::Format(ToLocalizedString(key), args...);
}
