#include "backend/Input.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "backend/Characters.h"

namespace backend {
namespace {

constexpr size_t kMaxDepth = 32;
constexpr int kMaxMembers = 512;
constexpr int kMaxNicknameCharacters = 16;

// Copying and writing JSON recurse, and an ordered object finds its keys by scanning, so a text that is too deep or
// too wide must not get as far as the parser. A value costs many times its text as well, so where that matters an
// array may not be wider than an object.
bool HasSaneShape(std::string_view text, bool limitsArrays) {
  struct Level {
    bool array;
    int width;
  };
  std::vector<Level> levels;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      if (c == '\\') ++i;
    } else if (c == '{' || c == '[') {
      if (levels.size() == kMaxDepth) return false;
      levels.push_back({c == '[', 0});
    } else if (c == '}' || c == ']') {
      if (levels.empty()) return false;
      levels.pop_back();
    } else if (c == ':') {
      if (levels.empty() || ++levels.back().width > kMaxMembers) return false;
    } else if (c == ',' && limitsArrays && !levels.empty() && levels.back().array) {
      // An array's elements are one more than the commas between them.
      if (++levels.back().width >= kMaxMembers) return false;
    }
  }
  return true;
}

Json ParseShaped(std::string_view text, bool limitsArrays, const std::atomic<bool>* givenUp = nullptr) {
  if (!HasSaneShape(text, limitsArrays)) return nullptr;
  struct GivenUp {};
  Json json;
  try {
    Json::parser_callback_t check = nullptr;
    if (givenUp != nullptr) {
      check = [givenUp](int, Json::parse_event_t, Json&) {
        if (*givenUp) throw GivenUp{};
        return true;
      };
    }
    json = Json::parse(text, check, /*allow_exceptions=*/false);
  } catch (const GivenUp&) {
    return nullptr;
  }
  if (!json.is_object()) return nullptr;
  return json;
}

}  // namespace

Json ParseObject(std::string_view text) { return ParseShaped(text, /*limitsArrays=*/false); }

Json ParseRequest(std::string_view text, const std::atomic<bool>& givenUp) {
  return ParseShaped(text, /*limitsArrays=*/true, &givenUp);
}

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

bool IsValidNickname(std::string_view nickname) {
  const Characters::Reading reading = Characters::Read(nickname);
  const bool markup = nickname.find_first_of("<>") != std::string_view::npos;
  return !reading.problem && !reading.blank && reading.characters <= kMaxNicknameCharacters && !markup;
}

}  // namespace backend
