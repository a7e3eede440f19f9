#pragma once

#include "core/Prelude.h"

struct GamePlayData;

// The free plays of one mini-game. The first play from a full count starts a period of twelve hours, after which the
// game's host fills the count again. Plays through an advert take the count below 0.
struct PlayAllowance {
  static const PlayAllowance kBee, kShuffle, kCard, kBasketball;

  bool HasFreePlay() const;
  // Tells the player to come back later when even adverts buy no more plays.
  bool RefuseIfExhausted() const;
  void SpendFreePlay() const;
  void SpendAdvertPlay() const;
  void RefillIfDue() const;
  // The host's routine: checks now and then once a minute, and calls back after each check.
  Routine UpdateMinigameCount(std::function<void()> onChecked) const;

  int GamePlayData::* count;
  Moment GamePlayData::* periodEnd;
  const char* defaultOption;
  // Plays are refused while the count is below this.
  std::optional<int> lowerLimit;
};
