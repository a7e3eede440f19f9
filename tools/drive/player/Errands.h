#pragma once

#include <vector>

#include "core/Prelude.h"

// Something in the world that asks for a tap. A window that the tap opens is dealt with like any other.
struct Errand {
  Node* target = nullptr;
  // The seconds for which it is then left alone, so that a tap that cannot help is not repeated for ever.
  double rest = 0;
};

// All that there is to do in the world just now, in every room, the most pressing first.
std::vector<Errand> ListErrands();
