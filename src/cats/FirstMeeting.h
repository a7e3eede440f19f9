#pragma once

#include <functional>
#include <string>

// Puts a cat or guest ("cat_3", "special_1") into the Album. After the tutorial it is also introduced to the player, as
// soon as no window or mini-game is open, and `afterwards` runs when that window closes. False for one that is known
// already.
bool MeetCustomer(const std::string& key, std::function<void()> afterwards = {});
void MeetCat(int catId);
