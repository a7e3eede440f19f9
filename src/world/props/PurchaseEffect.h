#pragma once

#include "core/Prelude.h"

// The puff and the sparkles out of which a decoration appears. It comes from the pool and returns by itself.
class PurchaseEffect final : public Component {
 private:
  void Awake() override;
  void OnEnable() override;
};
