/*
 * Checks the order in which an expression is worked out, and that each of two thousand drawn
 * questions has sorted choices with its answer among them exactly once.
 */
#include "guests/quiz/Question.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Question, MultipliesFirstAndThenWorksFromLeftToRight) {
  // Taken from the right, 21-5-2 would give 18. The last case passes through -9 on its way to 6.
  const std::pair<std::string_view, int> cases[] = {{"7+3*4", 19}, {"7*3+4", 25}, {"21-5-2", 14}, {"5-14+15", 6}};
  for (const auto& [expression, value] : cases) EXPECT_EQ(Question::Evaluate(expression), value) << expression;
  EXPECT_THROW(Question::Evaluate("7+"), std::invalid_argument);
}

TEST(Question, HasExactlyOneRightChoice) {
  for (int draw = 0; draw < 2000; ++draw) {
    const Question question = Question::Draw();
    ASSERT_EQ(std::ranges::count(question.choices, question.answer), 1) << question.text;
    ASSERT_TRUE(std::ranges::is_sorted(question.choices));
    ASSERT_TRUE(question.answer >= 2 && question.answer <= 83) << question.text;
    ASSERT_EQ(question.text.find_first_of("ABC*-"), std::string::npos) << question.text;
  }
}
