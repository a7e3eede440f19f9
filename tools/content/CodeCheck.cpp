// Finds the keys that the game's code spells out, and looks them up in the tables.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "content/ContentCheck.h"

namespace content {
namespace {

// The order matters: CheckFile uses the value as an index into kKindNames.
enum class Kind { Text, Dialogue, Option };

constexpr int kEveryArgument = -1;

// A call that takes a key: how it begins, and which argument after that is the key (from 0).
struct KeyUse {
  // Reading starts right behind this text, so it must include every bracket before argument 0.
  // "kit::Tabs({" ends inside the braces, which makes each tab an argument of its own.
  std::string_view opening;
  Kind kind;
  int argument = 0;
};

constexpr KeyUse kKeyUses[] = {
    {"ToLocalizedString(", Kind::Text},
    {"Localized(", Kind::Text},
    {"kit::Label(", Kind::Text},
    {"kit::Frame(", Kind::Text},
    {"Window(", Kind::Text},
    {"kit::Button(", Kind::Text},
    {"kit::IconButton(", Kind::Text, 1},
    {"kit::RoundButton(", Kind::Text, 1},
    {"kit::Input(", Kind::Text},
    {"kit::Tabs({", Kind::Text, kEveryArgument},
    {"DayCountdown::Make(", Kind::Text},
    {"SetPurchaseButton(", Kind::Text},
    {"SetButton({", Kind::Text, 1},
    {"descLines->Add(", Kind::Text},
    {"WatchTimer(", Kind::Text, 1},
    {"START_DIALOGUE,", Kind::Dialogue},
};

// The cast is needed because isalnum is undefined for negative values, which a plain char can hold
// in UTF-8 text.
bool IsWordLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

// The string literals that are the whole of an argument, or one arm of a `?:` that is. A key that is put together at
// run time yields nothing.
std::vector<std::string_view> LiteralsOfArgument(std::string_view code, int argument) {
  std::vector<std::string_view> literals;
  const bool every = argument == kEveryArgument;
  if (every) argument = 0;
  // A literal right at the start counts as following a comma, and so can be a whole argument.
  char previous = ',';
  for (size_t at = 0, depth = 0; at < code.size() && argument >= 0; ++at) {
    const char letter = code[at];
    if (std::isspace(static_cast<unsigned char>(letter))) continue;
    if (letter == '"') {
      const size_t start = ++at;
      while (at < code.size() && code[at] != '"') at += code[at] == '\\' ? 2 : 1;
      // The next visible character tells whether the literal is the whole argument. In `ready ?
      // "yes" : "no"` both arms count; in `"item_" + id` the plus sign rules the literal out. If
      // an escape or a missing quote ran past the end, nothing is found and the loop stops before
      // the substr.
      const size_t next = code.find_first_not_of(" \n", at + 1);
      if (next == code.npos) break;
      const bool standsAlone = std::string_view(",?:").find(previous) != code.npos &&
                               std::string_view(",:)]}").find(code[next]) != code.npos;
      // At a greater depth the literal belongs to a nested call, which has its own entry in
      // kKeyUses if it takes a key.
      if (argument == 0 && depth == 0 && standsAlone) literals.push_back(code.substr(start, at - start));
    } else if (letter == '(' || letter == '[' || letter == '{') {
      ++depth;
    } else if (letter == ')' || letter == ']' || letter == '}') {
      // A closing bracket at depth 0 ends the call itself. The test comes before the decrement, as
      // depth is unsigned.
      if (depth-- == 0) break;
    } else if (letter == ',' && depth == 0 && !every) {
      // Counts down to the wanted argument, which is the current one at 0; below 0 the loop ends.
      // For kEveryArgument it stays at 0 up to the closing bracket.
      --argument;
    }
    previous = letter;
  }
  return literals;
}

// Usage examples in comments name keys that need not exist.
bool IsInCommentLine(std::string_view code, size_t at) {
  // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the file.
  const size_t lineStart = code.rfind('\n', at) + 1;
  return code.substr(code.find_first_not_of(' ', lineStart)).starts_with("//");
}

bool Exists(const Content& content, Kind kind, std::string_view key) {
  if (kind == Kind::Text) return content.TextsOf(kEnglish).contains(key);
  return kind == Kind::Dialogue ? content.Find("dialogue", "key", key) : content.Find("option", "option_key", key);
}

void CheckFile(const Content& content, const std::filesystem::path& file, Findings& findings) {
  constexpr std::string_view kKindNames[] = {"text", "dialogue", "option"};
  const std::string source = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  const std::string_view code = source;
  for (const auto& [opening, kind, argument] : kKeyUses) {
    for (size_t at = code.find(opening); at != code.npos; at = code.find(opening, at + 1)) {
      // A word letter in front means a longer name: "Window(" must not match inside "OpenWindow(".
      if ((at > 0 && IsWordLetter(code[at - 1])) || IsInCommentLine(code, at)) continue;
      for (const std::string_view key : LiteralsOfArgument(code.substr(at + opening.size()), argument)) {
        // A literal with a space, a percent sign or other punctuation is not taken for a key.
        if (key.empty() || !std::ranges::all_of(key, IsWordLetter) || Exists(content, kind, key)) continue;
        // Works only because the key is a view into source itself: the newlines between the two
        // pointers give its line.
        const auto line = 1 + std::count(code.data(), key.data(), '\n');
        findings.Gap(fmt::format("{}:{}", file.string(), line),
                     fmt::format("there is no {} '{}'", kKindNames[static_cast<int>(kind)], key));
      }
    }
  }
}

}  // namespace

void CheckCode(const Content& content, const std::filesystem::path& folder, Findings& findings) {
  // A set, because directories are listed in no fixed order and the findings should come out the
  // same each time.
  std::set<std::filesystem::path> files;
  for (auto entry = std::filesystem::recursive_directory_iterator(folder); entry != end(entry); ++entry) {
    const std::filesystem::path& path = entry->path();
    // These two know nothing of the game's content.
    if (path.filename() == "engine" || path.filename() == "backend") entry.disable_recursion_pending();
    if (path.extension() == ".cpp" || path.extension() == ".h") files.insert(path);
  }
  for (const auto& file : files) CheckFile(content, file, findings);
}

}  // namespace content
