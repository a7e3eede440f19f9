#include "shop/catalogue/LineItem.h"

void LineItem::Awake() {}
void LineItem::UpdateSelected() {}
void LineItem::OnClickItem() {}
LineItem* LineItem::Find(std::string_view) { return nullptr; }
