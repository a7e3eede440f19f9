#pragma once

#include <cstdint>

namespace engine {

// What comes new into the world, pictures to load and labels to print, takes turns. Once a frame has spent its share,
// the rest waits for the frames after it and is not drawn until its turn comes, so that a crowd of new things comes
// over a few frames rather than in one long one. The first of a frame always has room. The interface is drawn whole,
// since a window that filled in as it opened would look broken, but what it costs counts against the share. What a
// frame leaves of its share readies what may be shown soon (Stage::ReadyAhead), so that a window seldom opens with much
// that is new, and only in what the frame leaves of the time that a frame of the house may take. Off at first, and off
// while a picture of the screen is taken, which shows everything.
namespace LoadingShare {

// Costs are counted in pixels of a picture read and handed to the graphics driver, about 250,000 a millisecond.
inline constexpr int kPerFrame = 250'000;
// Readying what is not shown yet leaves a picture or label that costs more than this to the frame that shows it.
inline constexpr int kForReadying = 120'000;
// Of the processor's time, what a frame of the house may take, readying included. A frame that takes more of it
// readies nothing.
inline constexpr double kFrameBudgetMs = 0.7;

void Share(bool on);
bool Sharing();
// A frame's share is new with each step of the loop, and with each drawing of the stage.
void StartFrame();
// Around the work of a frame, which readying is measured against.
void FrameBegan();
void FrameEnded();
// What readying may still take of this frame: what is left of kFrameBudgetMs once the frame's own work so far, what
// readying has taken, and what came after readying in the frame before are counted.
double SpareForReadyingMs();
// Whether work of that cost may be done in this frame; if so, it is counted.
bool Take(int cost);
// What this frame has taken so far.
int Spent();
// How often work has been put off to a later frame, since the start.
int64_t PutOff();

// While one is held on, what is drawn is drawn whole, though its cost still counts against the frame's share.
class Whole {
 public:
  explicit Whole(bool on = true);
  Whole(const Whole&) = delete;
  ~Whole();

 private:
  bool before_;
};

// While one is held, what is taken is for readying, and fits in SpareForReadyingMs; the time that it takes is not
// counted as the frame's own.
class Readying {
 public:
  Readying();
  Readying(const Readying&) = delete;
  ~Readying();
};

}  // namespace LoadingShare
}  // namespace engine
