#pragma once

#include <array>
#include <string>
#include <string_view>

// One sum of the professor's quiz, with the three answers to choose from.
struct Question {
  static Question Draw();
  // The value of whole numbers joined by +, - and *: products first, then from left to right. Throws
  // std::invalid_argument for any other text.
  static int Evaluate(std::string_view expression);

  // As it is shown, such as "7+3×4".
  std::string text;
  int answer = 0;
  // Ascending. Exactly one is the answer; the other two may be equal.
  std::array<int, 3> choices{};
};
