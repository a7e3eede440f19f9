#pragma once

#include "engine/base/DateTime.h"

// The player's catnip. All charges come back together, one interval after the first of a full set was taken.
namespace CatnipCharges {

int Left();
int FullSet();
engine::TimeSpan UntilRefill();

void Fill();
// Tells whether it did.
bool RefillIfDue();
// False when none is left.
bool TryTake();

}  // namespace CatnipCharges
