#include "backend/Input.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace backend {
namespace {

constexpr size_t kMaxDepth = 32;
constexpr int kMaxMembers = 512;
constexpr int kMaxNicknameCharacters = 16;

// Copying and writing JSON recurse, an ordered object finds its keys by scanning and a value costs many times its text,
// so a text that is too deep, or has an object or an array that is too wide, must not get as far as the parser.
bool HasSaneShape(std::string_view text) {
  std::vector<int> members;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      if (c == '\\') ++i;
    } else if (c == '{' || c == '[') {
      if (members.size() == kMaxDepth) return false;
      members.push_back(0);
    } else if (c == '}' || c == ']') {
      if (members.empty()) return false;
      members.pop_back();
    } else if (c == ',') {
      // Members and elements alike are one more than the commas between them.
      if (members.empty() || ++members.back() >= kMaxMembers) return false;
    }
  }
  return true;
}

}  // namespace

Json ParseObject(std::string_view text) {
  if (!HasSaneShape(text)) return nullptr;
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return nullptr;
  return json;
}

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

bool IsValidNickname(std::string_view nickname) {
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  const auto forbidden = [](unsigned char byte) { return byte < ' ' || byte == 0x7F || byte == '<' || byte == '>'; };
  const auto characters = std::ranges::count_if(nickname, startsCharacter);
  return characters > 0 && characters <= kMaxNicknameCharacters && std::ranges::none_of(nickname, forbidden);
}

}  // namespace backend
