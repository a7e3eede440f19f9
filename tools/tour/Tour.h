#pragma once

#include <filesystem>
#include <string>

// A walk past every screen, window and mini-game (see Stops.cpp), to take pictures or to proofread.
struct Tour {
  // Plays each leg in a process of its own, so the caller must not have started the game. Prints a line for each fault
  // and for each stop that cannot be reached, and says whether there was none.
  bool Run() const;

  std::string language = "en";
  int width = 540;
  int height = 960;
  // A regular expression: only the stops with a match in their name are looked at.
  std::string only;
  // Where the pictures go. Without a folder the labels are proofread instead.
  std::filesystem::path pictures;
};
