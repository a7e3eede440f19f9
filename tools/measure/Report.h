#pragma once

#include <string_view>

// Prints figures beside their targets, and remembers whether one was missed.
class Report {
 public:
  static void Heading(std::string_view title);
  void AtMost(std::string_view what, double value, double target, std::string_view unit = {});
  void AtLeast(std::string_view what, double value, double target, std::string_view unit = {});
  // A figure that has no target.
  static void Note(std::string_view what, double value, std::string_view unit = {});

  bool missed() const { return missed_; }

 private:
  void Judge(std::string_view what, double value, std::string_view unit, std::string_view target, bool met);

  bool missed_ = false;
};
