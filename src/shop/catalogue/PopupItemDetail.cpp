#include "shop/catalogue/PopupItemDetail.h"

void PopupItemDetail::Build() { Window({}); }
void PopupItemDetail::Open() { Popup::Open(); }
