#pragma once

// A scene for developers that shows the kit, the cats, the eases and every language.
void LoadGalleryScene();
