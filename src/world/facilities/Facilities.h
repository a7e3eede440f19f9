#pragma once

#include "core/Prelude.h"

class PropController;

// Makes facilities and desks of their props, and puts up the signboard.
void AddFacilities(Node& world, PropController& props);
