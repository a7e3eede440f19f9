/*
 * Passes the command line and the gallery's loader to LaunchInWindow and exits with its result.
 */
#include "app/Launcher.h"
#include "drive/Gallery.h"

int main(int argc, char** argv) { return LaunchInWindow(argc, argv, LoadGalleryScene); }
