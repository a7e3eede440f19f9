#pragma once

#include "core/Prelude.h"

// The saved cycle of the plant in one pot: it grows, asks for water, grows again and ripens, all on the server clock.
// This is only a view of the play record, and is made wherever it is needed.
class Plant {
 public:
  enum class Stage { Dead = -1, Unwatered = 0, Watered = 1 };

  // Pots count from 1.
  explicit Plant(int pot) : pot(pot) {}

  Stage GetStage() const;
  bool HasTimer() const;
  TimeSpan Remaining() const;
  bool Growing() const { return Remaining() > TimeSpan(); }
  bool Ripe() const { return GetStage() == Stage::Watered && !Growing(); }

  void SetStage(Stage stage) const;
  // Starts a whole spell of growth in that stage.
  void Grow(Stage stage) const;
  void Ripen() const;

 private:
  int pot;
};
