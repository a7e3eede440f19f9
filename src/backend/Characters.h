#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Tells apart the characters of a text that players will read: those that show, and those that break lines, turn the
// text around or show nothing, which a name or a post must not hold.
namespace backend::Characters {

enum class Kind {
  Visible,
  Space,          // a space separator, which shows as a gap
  Control,        // a control character, or a line or paragraph separator
  Bidirectional,  // a mark, embedding, override or isolate that changes the direction of the text
  Invisible,      // another format character, or a letter that is drawn as nothing
};

Kind KindOf(char32_t character);

struct Reading {
  size_t characters = 0;
  // Why the text does not belong in the game: the first bytes that are not UTF-8 or the first character that is
  // neither visible nor a space.
  std::optional<std::string> problem;
  // Nothing but spaces, or nothing at all.
  bool blank = true;
};

Reading Read(std::string_view text);

}  // namespace backend::Characters
