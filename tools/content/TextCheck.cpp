// The text tables by themselves: their keys, and each translation beside the English.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content/ContentCheck.h"

namespace content {
namespace {

// The placeholders and markup tags of a text. A translation may put them in another order.
std::multiset<std::string_view> Marks(std::string_view text) {
  // The views point into the text, which must outlive them. "<b>{0}</b>" gives "<b>", "{0}" and
  // "</b>"; a mark that occurs twice is held twice.
  std::multiset<std::string_view> marks;
  // The search goes on one character after the opening one, not after the closing one, so a
  // placeholder inside a tag counts by itself as well.
  for (size_t at = text.find_first_of("{<"); at != text.npos; at = text.find_first_of("{<", at + 1)) {
    // An opening character that is never closed is kept as a mark of one character.
    const size_t end = text.find(text[at] == '{' ? '}' : '>', at);
    marks.insert(text.substr(at, end == text.npos ? 1 : end - at + 1));
  }
  return marks;
}

void CheckText(const Content& content, std::string_view language, const Row& row, Findings& findings) {
  const std::string& key = row["key"];
  // The lookup holds one row for a key, so a row other than the one it returns is a duplicate.
  const Row* first = content.TextsOf(language).at(key);
  if (first != &row) findings.Gap(row.Where(), fmt::format("duplicate key '{}', first at {}", key, first->Where()));
  if (key.empty() || row["text"].empty()) return findings.Gap(row.Where(), "empty cell");

  const Content::Texts& english = content.TextsOf(kEnglish);
  const auto source = english.find(key);
  if (source == english.end()) return findings.Gap(row.Where(), fmt::format("there is no English text '{}'", key));
  // Compares the marks without regard to order but with their number: "{0} {0}" does not match
  // "{0}".
  if (language != kEnglish && Marks(row["text"]) != Marks((*source->second)["text"])) {
    findings.Error(row.Where(), fmt::format("placeholders or markup differ from {}", source->second->Where()));
  }
}

void CheckTranslated(const Content& content, const std::string& key, const Row& english, Findings& findings) {
  std::vector<std::string_view> missing;
  for (const std::string_view language : kLanguages) {
    if (!content.TextsOf(language).contains(key)) missing.push_back(language);
  }
  if (missing.empty()) return;
  findings.Gap(english.Where(), fmt::format("'{}' is not translated into {}", key, fmt::join(missing, ", ")));
}

}  // namespace

void CheckTexts(const Content& content, Findings& findings) {
  for (const auto& [language, files] : content.textFiles()) {
    // The rows of an unknown language are skipped, so that it gives one error and not one for each
    // text.
    if (std::ranges::count(kLanguages, language) == 0) {
      findings.Error("text/" + language, "no such language");
      continue;
    }
    for (const engine::Table& file : files) {
      for (const Row& row : file) CheckText(content, language, row, findings);
    }
  }
  for (const auto& [key, row] : content.TextsOf(kEnglish)) CheckTranslated(content, key, *row, findings);
}

}  // namespace content
