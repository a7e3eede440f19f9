#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"

// The text of a key in the player's language. One that the balance data in use lacks, such as a text that came after
// the copy that a server hands out, is taken from the built-in copy; a key that neither has is shown as it is.
std::string ToLocalizedString(std::string_view key);

// The same, with its "{0}", "{1}"... filled.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
  return engine::Format(ToLocalizedString(key), args...);
}
