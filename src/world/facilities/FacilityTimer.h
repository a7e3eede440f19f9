#pragma once

#include "data/PlayerDataManager.h"

// The saved state of a facility that gets used up and comes back after a wait on the server clock: where it is kept in
// the play record, and the options that tune it. A facility's prop and its window work on the same row.
struct FacilityTimer {
  static const FacilityTimer kFlowerBed, kPaperDesk, kRefrigerator, kFoodTable, kScratcher;

  bool UsedUp() const;
  bool Running() const;
  engine::TimeSpan Remaining() const;
  // It runs, and its end is still to come.
  bool Pending() const { return Running() && Remaining() > engine::TimeSpan(); }

  // None of these announces the change.
  void Use() const;
  void Start() const;
  // Ends the wait and makes the facility full again.
  void Finish() const;

  int GamePlayData::* count;
  engine::Moment GamePlayData::* end;
  engine::TimeSpan (PlayerDataManager::*remaining)() const;
  engine::Signal<>& onChanged;
  const char* intervalOption;
  // Only a facility that is refilled has these two. The others hold one charge, and run while they have an end.
  bool GamePlayData::* inRefill = nullptr;
  const char* fullOption = nullptr;
};
