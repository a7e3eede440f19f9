#pragma once

#include <functional>
#include <string>

#include "break/Dice.h"
#include "break/Process.h"
#include "drive/Driver.h"
#include "support/TemporaryFolder.h"

class Monkey;

// How much to try: a household for each seed, and so many rounds in each.
struct Trial {
  int firstSeed = 1;
  int seeds = 1;
  int rounds = 1;
  int jobs = 1;
};

// One player's profile through many runs of the game. The seed decides how far the player has come (new, early,
// middle or late), the date (an ordinary day or one of the events) and all that happens.
class Household {
 public:
  // Tries every seed, and tells whether all went well. The profile of one that did not is kept.
  static bool TryEach(const Trial& trial, const std::function<void(Household&)>& test);

  // What the next run starts with: a while after the last one ended.
  Driver::Options NextLaunch();
  // Runs the game, in this process, and leaves a picture of it in the profile if `play` throws.
  void Play(const Driver::Options& launch, const std::function<void(Driver&, Monkey&)>& play);
  // The same in a process of its own.
  void Run(const Driver::Options& launch, const std::function<void(Driver&, Monkey&)>& play);

  Dice dice;

 private:
  explicit Household(int seed);
  std::string KeepProfile() const;

  size_t stage_;
  TemporaryFolder profile_;
  bool launched_ = false;
  Shared<engine::DateTime> now_;
};

// The ways to treat households, and a player's devices. Each prints what it has done, and tells whether all went well.

// A round is one move of the monkey, or a restart.
bool TryRandomTaps(const Trial& trial);
// A round is real-time play that ends in kill -9, and the next start.
bool TryKills(const Trial& trial);
// A round is a run with an unreliable server. After the last comes one in which that server behaves.
bool TryBadNetwork(const Trial& trial);
// Not a household but a new player for each seed, on balance data with a few random changes. A round is one seed.
bool TryBalance(const Trial& trial);
// A round is a spell in which some of a player's two or three devices play, one after another or at once, against a
// real server on loopback, each behind a relay that goes offline or holds its saves. After the last, each device in
// turn plays as it should, and the server's copy must hold every post and coupon that any device received.
bool TryDevices(const Trial& trial);
