#include "app/Scenes.h"

void LoadSplashScene() {}
