#pragma once

#include "core/Prelude.h"

// The little picture that rises from the promote button when a cat has been called, and then returns to its pool.
class PromoteEffect final : public Component {
 private:
  void Awake() override;
  void OnEnable() override;

  Image* image = nullptr;
};
