#pragma once

#include <filesystem>
#include <fstream>
#include <map>

#include "break/Dice.h"
#include "drive/Driver.h"

// Plays the game at random and watches for harm, which it reports by throwing std::runtime_error. It writes its moves
// into a journal, in the words of the driver's scripts.
class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed, const std::filesystem::path& journal)
      : driver_(driver), dice_(seed), journal_(journal) {}

  // One tap, swipe, key or stay in the background, at times followed by a pause.
  void Move();
  // Gets back to the hall as a player would, by following the tutorial, closing and tapping, without the back key.
  // There the menu must work and the counters show.
  void FindWayOut();

  static void CheckBalances();
  // What the game would save now must load unchanged.
  static void CheckSave();

 private:
  struct Target {
    const engine::Node* node;
    engine::Vec2 point;
  };

  // Of what can be tapped and is wanted, one that has seldom been tapped.
  std::optional<Target> Choose(bool (*wanted)(const engine::Node&));
  bool TapOne(bool (*wanted)(const engine::Node&));
  engine::Vec2 Anywhere();
  void TapSomething();
  void TapAnywhere();
  void Swipe(engine::Vec2 from, engine::Vec2 to, double seconds);
  void SwipeAnywhere();
  void PressKey();
  void GoAway();
  void Pause(double seconds);
  void ClearAgeGate();
  void StepTowardsHall();
  void Note(const std::string& line);

  Driver& driver_;
  Dice dice_;
  std::ofstream journal_;
  std::map<std::string, int> taps_;
};
