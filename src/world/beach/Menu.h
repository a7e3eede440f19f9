#pragma once

#include "engine/base/DateTime.h"

struct Cook;

// The restaurant's menu: a simple, a middling and a grand dish, each with the servings that are left. It lives in the
// device's preferences, outside the save. Rows count from 0.
namespace Menu {

inline constexpr int kRowCount = 3;

// Draws a new menu when its time has come, or when there is none.
void UpdatePriceDate();
// Draws one now, and leaves the time of the next as it is.
void Draw();
// Until the next menu.
engine::TimeSpan RemainedTimeSpan();

// Null before the first draw.
const Cook* Dish(int row);
int Servings(int row);
void TakeServing(int row);

}  // namespace Menu
