#include "shop/catalogue/PopupOrder.h"

void PopupOrder::Build() { Window("ui_popup_order_title"); }
void PopupOrder::Init() {}
void PopupOrder::Open() { Popup::Open(); }
void PopupOrder::Close() { Popup::Close(); }
