#pragma once

#include "core/Prelude.h"

// The hut on the beach where crops and seafood are cooked for clams. A tap opens its menu.
class Restaurant final : public Component {
 private:
  void Awake() override;
  void OnClick();
};
