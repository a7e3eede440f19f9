#pragma once

// The scenes: the one place that assembles the game from its managers and views.

// The first scene of a run. It goes on to the main scene by itself.
void LoadSplashScene();
