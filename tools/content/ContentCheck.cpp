/*
 * Runs the parts of the check in order and gathers what they report in one Findings.
 */
#include "content/ContentCheck.h"

#include <fmt/format.h>

namespace content {

void Findings::Error(std::string_view where, std::string_view problem) {
  errors.push_back(fmt::format("{}: {}", where, problem));
}

void Findings::Gap(std::string_view where, std::string_view problem) {
  gaps.push_back(fmt::format("{}: {}", where, problem));
}

std::vector<std::string> KeyFamily::Keys() const {
  std::vector<std::string> keys;
  // Both ends count: "guide_{}" with 2 and 4 gives guide_2, guide_3 and guide_4. A last below
  // first gives no keys.
  for (int number = first; number <= last; ++number) keys.push_back(fmt::format(fmt::runtime(pattern), number));
  return keys;
}

Findings Check(const Content& content, const Surroundings& surroundings) {
  Findings findings;
  CheckCells(content, findings);
  // The later parts take numbers out of the cells, so an error here ends the check. Gaps alone
  // would not.
  if (!findings.errors.empty()) return findings;
  CheckOptions(content, findings);
  CheckReferences(content, findings);
  CheckUnlocks(content, findings);
  CheckTexts(content, findings);
  CheckWording(content, findings);
  if (!surroundings.spriteIndex.empty()) CheckPictures(content, surroundings.spriteIndex, findings);
  if (!surroundings.code.empty()) CheckCode(content, surroundings.code, findings);
  return findings;
}

}  // namespace content
