/*
 * Makes a sum by putting random operands in place of a template's letters, evaluating the result
 * and adding two wrong answers. The signs are changed for print last, because Evaluate knows only
 * the plain +, - and *.
 */
#include "guests/quiz/Question.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

struct QuestionSet {
  struct Range {
    int min, end;
  };

  std::string_view expression;
  // Of the operands A, B and C.
  std::array<Range, 3> ranges;
};

// `end` itself is not drawn. The ranges keep the answers positive: the lowest for A-B-C is 21-14-4
// = 3.
constexpr QuestionSet kQuestions[] = {
    {"A+B+C", {{{2, 11}, {2, 15}, {3, 9}}}},   {"A+B-C", {{{5, 18}, {2, 15}, {1, 5}}}},
    {"A-B+C", {{{5, 18}, {2, 15}, {15, 19}}}}, {"A-B-C", {{{21, 42}, {5, 15}, {2, 5}}}},
    {"A+B*C", {{{5, 19}, {1, 9}, {1, 9}}}},    {"A*B+C", {{{1, 9}, {1, 9}, {1, 20}}}},
};
constexpr int kWidestMiss = 10;

std::string DrawOperands(const QuestionSet& set) {
  std::string expression;
  for (const char symbol : set.expression) {
    // The signs +, - and * all come before 'A' in ASCII, so whatever is left is a letter, and its
    // distance from 'A' picks the range.
    if (symbol < 'A') {
      expression += symbol;
    } else {
      const auto [min, end] = set.ranges.at(symbol - 'A');
      expression += std::to_string(Random::Range(min, end));
    }
  }
  return expression;
}

std::string WithPrintedSigns(std::string_view expression) {
  std::string text;
  for (const char symbol : expression) text += symbol == '-' ? "−" : symbol == '*' ? "×" : std::string(1, symbol);
  return text;
}

int DrawMiss(int insteadOfNone) {
  const int miss = Random::Range(-kWidestMiss, kWidestMiss);
  return miss == 0 ? insteadOfNone : miss;
}

}  // namespace

Question Question::Draw() {
  const std::string expression = DrawOperands(Random::Pick(kQuestions));
  const int answer = Evaluate(expression);
  // A miss of 0 would repeat the answer, so it becomes 1 or -1. If both draws are 0, an answer of
  // 19 yields 18, 19 and 20.
  std::array choices{answer, answer + DrawMiss(1), answer + DrawMiss(-1)};
  std::ranges::sort(choices);
  return {WithPrintedSigns(expression), answer, choices};
}

// Splits at the operator that is applied last.
int Question::Evaluate(std::string_view expression) {
  // Splitting at the last sign keeps the order from left to right: 9-2-3 becomes (9-2)-3 = 4.
  size_t at = expression.find_last_of("+-");
  if (at == std::string_view::npos) at = expression.rfind('*');
  if (at == std::string_view::npos) {
    if (const std::optional<int> number = ParseInt(expression)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is no number", expression));
  }
  const int left = Evaluate(expression.substr(0, at));
  const int right = Evaluate(expression.substr(at + 1));
  return expression[at] == '+' ? left + right : expression[at] == '-' ? left - right : left * right;
}
