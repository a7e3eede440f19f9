#pragma once

#include "core/Prelude.h"

// The mending of one broken thing in the garden, a pot or the pool. It holds no state of its own, only the way to the
// saved timer, so the object in the world and its window can each have one.
class Repair {
 public:
  // Pots count from 1.
  static Repair OfPot(int number);
  static Repair OfPool();

  bool Running() const { return !End().empty(); }
  // Negative once the time is up, and while no repair runs.
  TimeSpan Remaining() const;
  TimeSpan Duration() const;
  // The end of a repair that is under way stays where it is.
  void Start() const;
  // Gives the player the decoration. Whoever comes second finds it owned, and changes nothing.
  void Finish() const;

  std::string id;
  // Raised when a repair of this kind starts.
  Signal<>* onStarted = nullptr;
  std::string_view durationOption;
  // 0 for the pool.
  int pot = 0;

 private:
  Moment& End() const;
};
