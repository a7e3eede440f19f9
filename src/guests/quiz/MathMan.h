#pragma once

#include "guests/SpecialGuest.h"

// Paces at the side of the hall with a sum to solve, and leaves once it has been answered.
class MathMan final : public SpecialGuest {
 public:
  MathMan() : SpecialGuest(0.7f, "math_man_encounter") {}

  // For a right answer.
  static int64_t ExpectedReward();

  // Raised by his window to make him leave.
  static inline Signal<> exit;

 private:
  void SetUp() override;
  Vec2 RestoreSpot() const override { return {-4.93f, -5.5f}; }
  Routine Stay() override;
  void Exit();
};
