#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "data/spec/FirstSteps.h"

namespace content {

// What is wrong with the content, each line as "file:line: problem". An error would break the game. A gap is work not
// yet finished, such as a missing picture, text or translation, with which the game still runs.
struct Findings {
  void Error(std::string_view where, std::string_view problem);
  void Gap(std::string_view where, std::string_view problem);

  std::vector<std::string> errors;
  std::vector<std::string> gaps;
};

// What the content is compared with. An empty path leaves that comparison out.
struct Surroundings {
  std::filesystem::path code;
  std::filesystem::path spriteIndex;
};

Findings Check(const Content& content, const Surroundings& surroundings);

// The parts of the check. All but the first expect that every cell can be read.
void CheckCells(const Content& content, Findings& findings);
void CheckOptions(const Content& content, Findings& findings);
void CheckReferences(const Content& content, Findings& findings);
void CheckUnlocks(const Content& content, Findings& findings);
void CheckTexts(const Content& content, Findings& findings);
void CheckWording(const Content& content, Findings& findings);
void CheckPictures(const Content& content, const std::filesystem::path& spriteIndex, Findings& findings);
void CheckCode(const Content& content, const std::filesystem::path& folder, Findings& findings);

// Keys that differ by a number: the pattern's "{}" stands for each of first to last.
struct KeyFamily {
  std::vector<std::string> Keys() const;

  std::string_view pattern;
  int first = 0;
  int last = 0;
};

inline constexpr int kGuestCount = 8;
inline constexpr int kItemCount = 14;
inline constexpr int kDishCount = 20;
inline constexpr int kLastLevelSlot = 13;
inline constexpr int kRatType = FirstSteps::kRatWorkPlaceType;

}  // namespace content
