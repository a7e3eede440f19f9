#pragma once

#include "drive/Driver.h"
#include "drive/SavedGame.h"
#include "ui/popup/Popup.h"

// One move on the way to a stop: a node to tap, a window to open in place of all others, or any other action.
struct Move {
  using Action = std::function<void(Driver&)>;

  Move(const char* tapped);
  Move(Popup::Type window);
  template <std::invocable<Driver&> Callable>
  Move(Callable callable) : action(std::move(callable)) {}
  template <std::invocable Callable>
  Move(Callable callable) : action([callable](Driver&) { callable(); }) {}

  Action action;
  Popup::Type opens = Popup::Type::None;
};

// One thing to look at, reached from the stop before it.
struct Stop {
  // Has the labels under a node proofread as they are now.
  using Read = std::function<void(Node&)>;
  using Rows = void (*)(Driver&, const Read&);

  std::string name;
  std::vector<Move> moves;
  // For a screen that shows one row of a table at a time: puts up and reads every row.
  Rows rows = nullptr;
};

// The stops of one run of the game.
struct Leg {
  // None for a first launch.
  SavedGame::Edit player;
  std::vector<Stop> stops;
  DateTime now = Driver::kOrdinaryDay;
};

std::vector<Leg> TourLegs();
// Of the stop that shows a page of the tutorial.
std::string TutorialStopName(int step, std::string_view key);
