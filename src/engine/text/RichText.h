#pragma once

#include <string>
#include <string_view>

// Counting and cutting marked-up text by what the reader sees, for the typewriter. A letter and the marks that
// combine with it count as one character and are never parted.
namespace engine {

int RichTextLength(std::string_view text);
// The text up to its n-th visible character, with the tags met so far kept and those still open closed.
std::string RichTextSubString(std::string_view text, int length);

}  // namespace engine
