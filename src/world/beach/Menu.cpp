/*
 * Stores a recipe id and a count of servings for each row in the preferences, and draws new ones
 * by chance. The other functions read the preferences anew at each call, so there is no copy in
 * memory to keep in step.
 */
#include "world/beach/Menu.h"

#include "core/Prelude.h"
#include "core/util/Renewal.h"
#include "engine/storage/Preferences.h"
#include "world/beach/Cook.h"

namespace Menu {
namespace {

struct Course {
  int firstRecipe, lastRecipe, servings;
};

// First recipe, last recipe, servings: row 0 offers one of recipes 1 to 5, twelve times.
constexpr std::array<Course, kRowCount> kCourses{{{1, 5, 12}, {6, 12, 7}, {13, 20, 3}}};
constexpr Renewal kRenewal{"restaurant_price_update", "RESTAURANT_RESET_INTERVAL"};

std::string DishKey(int row) { return Format("cook_id_{0}", row); }
std::string ServingsKey(int row) { return Format("cook_cnt_{0}", row); }

bool Complete() {
  for (int row = 0; row < kRowCount; ++row) {
    if (!Dish(row)) return false;
  }
  return true;
}

}  // namespace

void UpdatePriceDate() {
  // The renewal is asked first, so its clock restarts when due even if the menu is incomplete.
  if (kRenewal.RestartIfDue() || !Complete()) Draw();
}

void Draw() {
  for (int row = 0; const Course& course : kCourses) {
    // The upper end is left out of the draw, hence the 1 added: Range(1, 6) gives 1 to 5.
    Preferences::SetInt(DishKey(row), Random::Range(course.firstRecipe, course.lastRecipe + 1));
    Preferences::SetInt(ServingsKey(row++), course.servings);
  }
}

TimeSpan RemainedTimeSpan() { return kRenewal.Remaining(); }

const Cook* Dish(int row) { return Cook::Find(Preferences::GetInt(DishKey(row))); }

int Servings(int row) { return std::max(0, Preferences::GetInt(ServingsKey(row))); }

void TakeServing(int row) { Preferences::SetInt(ServingsKey(row), Servings(row) - 1); }

}  // namespace Menu
