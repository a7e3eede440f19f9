#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

// What one player has reached, and when. It is handed from one run of the game to the next in a file.
struct Diary {
  struct Goal {
    std::string group;
    std::string name;
    // 0 while it is not reached.
    int day = 0;
    // Played since the tutorial's end.
    double seconds = 0;
    JSON_MEMBERS(group, name, day, seconds)
  };

  // The figures are those at its end.
  struct Visit {
    int day = 0;
    int purchases = 0;
    int64_t footPrints = 0;
    int64_t heartsEarned = 0;
    int64_t clams = 0;
    int catsServed = 0;
    JSON_MEMBERS(day, purchases, footPrints, heartsEarned, clams, catsServed)
  };

  std::vector<Goal> goals;
  std::vector<Visit> visits;
  double secondsPlayed = 0;
  JSON_MEMBERS(goals, visits, secondsPlayed)

  // An empty one when there is no such file.
  static Diary Read(const std::filesystem::path& file);
  void Write(const std::filesystem::path& file) const;

  // These look at the running game.
  void NoteGoals(int day);
  void NoteVisit(int day, int purchasesBefore);
  // Everything ever bought: things, their levels, and places.
  static int CountPurchases();
};
