#include "drive/Gallery.h"

void LoadGalleryScene() {}
