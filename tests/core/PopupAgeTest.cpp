/*
 * Checks that an age is the difference of calendar years held between 1 and 100, and that
 * implausible dates give no age.
 */
#include "core/title/PopupAge.h"

#include <gtest/gtest.h>

TEST(PopupAge, CountsCalendarYearsAndRefusesImplausibleDates) {
  // With 2026 as the current year, 1990 gives 36, 1901 gives 100 instead of 125, and 2026 gives 1
  // instead of 0.
  const struct {
    int year, month, day;
    std::optional<int> age;
  } cases[] = {{1990, 12, 31, 36}, {1901, 1, 1, 100}, {2026, 1, 1, 1},   {2025, 1, 1, 1},  {1900, 1, 1, {}},
               {2027, 1, 1, {}},   {1990, 0, 1, {}},  {1990, 13, 1, {}}, {1990, 1, 0, {}}, {1990, 1, 32, {}}};
  for (const auto& [year, month, day, age] : cases) {
    EXPECT_EQ(PopupAge::AgeOf(year, month, day, 2026), age) << year << "-" << month << "-" << day;
  }
}
