/*
 * Formats each figure as one line, with or without a verdict on its target, and keeps a flag that
 * a single miss sets for good.
 */
#include "measure/Report.h"

#include <fmt/format.h>

#include <cmath>

namespace {

std::string Figure(std::string_view what, double value, std::string_view unit) {
  return fmt::format("  {:<62}{:>9.{}f} {}", what, value, value == std::floor(value) || value >= 100 ? 0 : 2, unit);
}

}  // namespace

void Report::Heading(std::string_view title) { fmt::print("\n{}\n", title); }

void Report::AtMost(std::string_view what, double value, double target, std::string_view unit) {
  Judge(what, value, unit, fmt::format("at most {}", target), value <= target);
}

void Report::AtLeast(std::string_view what, double value, double target, std::string_view unit) {
  Judge(what, value, unit, fmt::format("at least {}", target), value >= target);
}

void Report::Note(std::string_view what, double value, std::string_view unit) {
  fmt::print("{}\n", Figure(what, value, unit));
}

// A value that is not a number fails the comparison in either caller, and so counts as missed.
void Report::Judge(std::string_view what, double value, std::string_view unit, std::string_view target, bool met) {
  fmt::print("{:<84}{:<14}{}\n", Figure(what, value, unit), target, met ? "met" : "MISSED");
  missed_ |= !met;
}
