#pragma once

#include <span>

struct Diary;

// Prints the diaries side by side: when each milestone was reached and each group completed, the visits in which
// nothing was bought, how the house grew, and what was never reached.
void PrintReport(std::span<const Diary> diaries);
