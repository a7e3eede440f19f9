/*
 * Paces under a gift bubble and opens his offer on a tap that Meet() does not claim. On `exit` he
 * leaves for good, provided he is tappable.
 */
#include "guests/sales/SalesPerson.h"

#include "core/util/Utils.h"
#include "ui/popup/PopupManager.h"

int64_t SalesPerson::ExpectedReward() { return Utils::GetExpectedReward("SALES_PERSON"); }

void SalesPerson::SetUp() {
  AddBubble("icon_gift");
  specialGuest->OnEventMouseDown.Connect(this, [this] {
    if (!Meet()) PopupManager::OpenPopup(Popup::Type::SalesPerson);
  });
  exit.Connect(this, [this] {
    if (specialGuest->IsTappable()) LeaveForGood();
  });
}

Routine SalesPerson::Stay() {
  ShowBubble(true);
  co_await Patrol(&EntityBound::Find("sales_person"));
}
