#pragma once

#include "data/PlayerDataManager.h"

// What a desk gathers over time: the currency, where the player's model keeps it, and from what amount on it may be
// collected. A desk and its window work on the same row.
struct DeskPile {
  static const DeskPile kHearts, kClams;

  int64_t Amount() const { return (Player().*amount)(); }
  int64_t Capacity() const { return (Player().*capacity)(); }
  bool Collectable() const { return Amount() >= threshold; }

  // Whole units only: what the division leaves over is lost.
  void AddMinute() const;
  // Empties the pile into the player's purse, that many times over. Returns what was paid.
  int64_t Collect(int multiple) const;

  CurrencyType currency;
  int64_t threshold;
  const char* totalMinutesOption;
  int64_t (PlayerDataManager::*amount)() const;
  int64_t (PlayerDataManager::*capacity)() const;
  void (PlayerDataManager::*add)(int64_t);
  void (PlayerDataManager::*reset)();
};
