#pragma once

#include <optional>

// What the plain player makes of the Backpack: crops are for the restaurant first, and the rest go to market.
namespace Pantry {

inline constexpr int kCropKinds = 8;

int Spare(int crop);
bool WorthGoingToMarket();
// The grandest row of the menu that can be served.
std::optional<int> ServeableRow();

}  // namespace Pantry
