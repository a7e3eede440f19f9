#pragma once

namespace engine {

// What comes new onto the screen, pictures to load and labels to print, takes turns. Once a frame has spent its
// share, the rest waits for the frames after it and is not drawn until its turn comes, so that a window full of new
// things opens over a few frames rather than in one long one. The first of a frame always has room. Off at first, and
// off while a picture of the screen is taken, which shows everything.
namespace LoadingShare {

// Costs are counted in pixels of a picture read and handed to the graphics driver.
inline constexpr int kPerFrame = 250'000;

void Share(bool on);
bool Sharing();
void StartFrame();
// Whether work of that cost may be done in this frame; if so, it is counted.
bool Take(int cost);

}  // namespace LoadingShare
}  // namespace engine
