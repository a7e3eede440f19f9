/*
 * Runs the game in a window, starting with the splash scene.
 */
#include "app/Launcher.h"
#include "app/Scenes.h"

int main(int argc, char** argv) { return LaunchInWindow(argc, argv, LoadSplashScene); }
