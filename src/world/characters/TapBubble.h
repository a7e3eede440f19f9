#pragma once

#include "core/Prelude.h"

// Adds a speech bubble with a sign in it over a character or a prop. A tap on the bubble counts as one on its wearer.
Node& AddTapBubble(Node& wearer, std::string name, Vec2 offset, Sprite sign);
