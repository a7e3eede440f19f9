#pragma once

#include "core/Prelude.h"

// The HUD's indicator of one resting dog: the dog asleep, on a dial that empties as the rest goes by.
class StaffUIElement final : public Component {
 public:
  explicit StaffUIElement(int staffId) : staffId(staffId) {}

  // The part of the rest that is still to go, and its seconds. Without any the indicator is hidden.
  void UpdateView(double per, double sec);

  const int staffId;
  Image* blocker = nullptr;
  Text* remainedTime = nullptr;

 private:
  void Awake() override;

  Image* sleeper = nullptr;
};
