#include "shop/collection/PopupCollection.h"

void PopupCollection::Build() { Window("ui_popup_collection_title"); }
void PopupCollection::Init() {}
void PopupCollection::Open() { Popup::Open(); }
