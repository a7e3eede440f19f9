#include "engine/text/RichText.h"

#include <glib.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// A Thai vowel that Unicode files as a letter, although its ring sits on the consonant before it.
constexpr gunichar kSaraAm = 0x0E33;

bool StartsWithMark(std::string_view text) {
  const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
  return character == kSaraAm || (g_unichar_validate(character) && g_unichar_ismark(character));
}

bool IsContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

// Reads a marked-up text one visible character at a time and keeps track of the open tags.
class RichTextSubStringMaker {
 public:
  explicit RichTextSubStringMaker(std::string_view text) : originalText(text) {}

  // Reads up to and including the next visible character; false when there was none left.
  bool Consume() {
    while (!Rest().empty()) {
      if (ConsumeEndTag() || ConsumeStartTag()) continue;
      do {
        ++consumedLength;
      } while (!Rest().empty() && (IsContinuationByte(Rest().front()) || StartsWithMark(Rest())));
      return true;
    }
    return false;
  }

  std::string GetRichText() const {
    std::string text(originalText.substr(0, consumedLength));
    for (auto tag = tagStack.rbegin(); tag != tagStack.rend(); ++tag) text.append("</").append(*tag).append(">");
    return text;
  }

 private:
  std::string_view Rest() const { return originalText.substr(consumedLength); }

  bool ConsumeEndTag() {
    if (!Rest().starts_with("</")) return false;
    const size_t end = Rest().find('>');
    const bool closed = end != std::string_view::npos;
    consumedLength += closed ? end + 1 : Rest().size();
    if (closed && !tagStack.empty()) tagStack.pop_back();
    return true;
  }

  bool ConsumeStartTag() {
    const std::string_view rest = Rest();
    if (!rest.starts_with('<')) return false;
    const size_t end = rest.find_first_of("<>", 1);
    if (end == std::string_view::npos || rest[end] != '>') return false;
    const auto name = rest.begin() + 1;
    tagStack.emplace_back(name, std::find_if_not(name, rest.end(), [](char c) { return g_ascii_isalnum(c); }));
    consumedLength += end + 1;
    return true;
  }

  std::string_view originalText;
  std::vector<std::string_view> tagStack;
  size_t consumedLength = 0;
};

}  // namespace

int RichTextLength(std::string_view text) {
  int length = 0;
  for (RichTextSubStringMaker maker(text); maker.Consume();) ++length;
  return length;
}

std::string RichTextSubString(std::string_view text, int length) {
  RichTextSubStringMaker maker(text);
  while (length > 0 && maker.Consume()) --length;
  return maker.GetRichText();
}

}  // namespace engine
