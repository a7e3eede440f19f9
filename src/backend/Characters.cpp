/*
 * Judges a text by its characters. Read walks through the bytes: Decode takes one character off
 * the front, KindOf looks it up in the range tables, and the outcome goes into a Reading, which
 * counts the characters, keeps the first problem and notes whether anything visible was found. The
 * functions share only constant tables, so no call affects another.
 */
#include "backend/Characters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace backend::Characters {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Unicode's categories Cc, Zl and Zp.
constexpr std::array kControls{Range{0x0000, 0x001F}, Range{0x007F, 0x009F}, Range{0x2028, 0x2029}};

constexpr std::array kBidirectional{Range{0x061C, 0x061C}, Range{0x200E, 0x200F}, Range{0x202A, 0x202E},
                                    Range{0x2066, 0x2069}};

// The rest of Unicode's category Cf, the fillers of Hangul and the blank of Braille, and the joiners and selectors
// that only change the character before them.
constexpr std::array kInvisible{
    Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},   Range{0x0600, 0x0605},   Range{0x06DD, 0x06DD},
    Range{0x070F, 0x070F},   Range{0x0890, 0x0891},   Range{0x08E2, 0x08E2},   Range{0x115F, 0x1160},
    Range{0x17B4, 0x17B5},   Range{0x180B, 0x180F},   Range{0x200B, 0x200D},   Range{0x2060, 0x2064},
    Range{0x206A, 0x206F},   Range{0x2800, 0x2800},   Range{0x3164, 0x3164},   Range{0xFE00, 0xFE0F},
    Range{0xFEFF, 0xFEFF},   Range{0xFFA0, 0xFFA0},   Range{0xFFF9, 0xFFFB},   Range{0x110BD, 0x110BD},
    Range{0x110CD, 0x110CD}, Range{0x13430, 0x1343F}, Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A},
    Range{0xE0001, 0xE0001}, Range{0xE0020, 0xE007F}, Range{0xE0100, 0xE01EF},
};

// Unicode's category Zs.
constexpr std::array kSpaces{Range{0x0020, 0x0020}, Range{0x00A0, 0x00A0}, Range{0x1680, 0x1680}, Range{0x2000, 0x200A},
                             Range{0x202F, 0x202F}, Range{0x205F, 0x205F}, Range{0x3000, 0x3000}};

bool Among(std::span<const Range> ranges, char32_t character) {
  return std::ranges::any_of(ranges, [&](Range range) { return range.first <= character && character <= range.last; });
}

struct Decoded {
  char32_t character = 0;
  size_t bytes = 0;  // 0 when those at the start are not UTF-8
};

// The character at the start of the text. Overlong forms, surrogates and numbers beyond Unicode are not UTF-8.
Decoded Decode(std::string_view text) {
  constexpr unsigned char kContinuation = 0x80;
  constexpr unsigned char kContinuationMask = 0xC0;
  constexpr unsigned char kPayload = 0x3F;
  constexpr char32_t kLastCharacter = 0x10FFFF;
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  // Needs at least one byte; Read calls this only while some are left.
  const unsigned char lead = byte(0);
  if (lead < kContinuation) return {lead, 1};
  struct Form {
    unsigned char firstLead, lastLead, leadBits;
    size_t bytes;
    char32_t least;
  };
  // Leads 0xC0 and 0xC1 could only begin overlong forms, and those from 0xF5 on lie beyond
  // Unicode, so no form covers them.
  constexpr std::array kForms{Form{0xC2, 0xDF, 0x1F, 2, 0x80}, Form{0xE0, 0xEF, 0x0F, 3, 0x800},
                              Form{0xF0, 0xF4, 0x07, 4, 0x10000}};
  const auto* form =
      std::ranges::find_if(kForms, [&](const Form& f) { return f.firstLead <= lead && lead <= f.lastLead; });
  // Also refuses a character that the end of the text cuts off, before its missing bytes would be
  // read.
  if (form == kForms.end() || text.size() < form->bytes) return {};
  char32_t character = lead & form->leadBits;
  for (size_t at = 1; at < form->bytes; ++at) {
    if ((byte(at) & kContinuationMask) != kContinuation) return {};
    // The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC, the euro sign.
    character = character << 6 | (byte(at) & kPayload);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // E0 80 80 comes out as 0, below the least of 0x800; ED A0 80 as 0xD800, a surrogate; F4 90 80
  // 80 as 0x110000, past the last character.
  if (character < form->least || surrogate || character > kLastCharacter) return {};
  return {character, form->bytes};
}

const char* Described(Kind kind) {
  switch (kind) {
    case Kind::Control: return "a control character";
    case Kind::Bidirectional: return "a bidirectional control character";
    case Kind::Invisible: return "an invisible character";
    default: return "a character";
  }
}

}  // namespace

// No character is in two tables, so the order of the checks does not change the result. Whatever
// no table lists counts as visible, unassigned numbers too.
Kind KindOf(char32_t character) {
  if (Among(kControls, character)) return Kind::Control;
  if (Among(kBidirectional, character)) return Kind::Bidirectional;
  if (Among(kInvisible, character)) return Kind::Invisible;
  if (Among(kSpaces, character)) return Kind::Space;
  return Kind::Visible;
}

Reading Read(std::string_view text) {
  Reading reading;
  for (size_t at = 0; at < text.size();) {
    const Decoded decoded = Decode(text.substr(at));
    if (decoded.bytes == 0) {
      // An earlier problem is kept. Reading ends here, so the count covers only the characters
      // before the bad byte.
      if (!reading.problem) reading.problem = fmt::format("is not valid UTF-8 at byte {}", at + 1);
      return reading;
    }
    at += decoded.bytes;
    ++reading.characters;
    const Kind kind = KindOf(decoded.character);
    // A forbidden character does not clear this, so a text of zero-width spaces alone is blank and
    // has a problem as well.
    if (kind == Kind::Visible) reading.blank = false;
    // Reading goes on after a forbidden character. For "a", a tab and "b" the problem names
    // character 2, and the count still reaches 3.
    if (kind != Kind::Visible && kind != Kind::Space && !reading.problem) {
      reading.problem = fmt::format("holds {}, U+{:04X}, at character {}", Described(kind),
                                    static_cast<uint32_t>(decoded.character), reading.characters);
    }
  }
  return reading;
}

}  // namespace backend::Characters
