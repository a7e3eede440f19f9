#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/spec/GameSpec.h"

// The rules that a copy of the balance data must meet before the game puts it in use. The server's operator tool
// applies them too, so that it never publishes a copy that every game would refuse; for that they know the rows'
// records and nothing else of the game.
namespace SpecCheck {

// Why the game would refuse the copy, in a few words, or none when it would put it in use.
std::optional<std::string> Problem(const GameSpec& data);
// The same for balance data as the server hands it out, as JSON text.
std::optional<std::string> Problem(std::string_view json);

}  // namespace SpecCheck
