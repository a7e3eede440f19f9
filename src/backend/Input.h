#pragma once

#include <atomic>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

// The rules for text that comes from outside, be it from a game or from the operator.
namespace backend {

using Json = nlohmann::ordered_json;

// Null unless the text is a JSON object of sane depth and width.
Json ParseObject(std::string_view text);
// The same for what a client sends, whose arrays are no wider than its objects. A large one takes a while, and it is
// given up, as null, as soon as `givenUp` is set.
Json ParseRequest(std::string_view text, const std::atomic<bool>& givenUp);

// Without the spaces at its ends.
std::string_view Trimmed(std::string_view text);

// One to sixteen characters of UTF-8, not all of them spaces, and none of them a control, bidirectional or invisible
// character or a bracket of the game's markup.
bool IsValidNickname(std::string_view nickname);

}  // namespace backend
