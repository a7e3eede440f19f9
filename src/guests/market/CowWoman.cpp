/*
 * Walks her to the park, makes it her bounds and sets her patrolling; a tap on her opens the
 * market.
 */
#include "guests/market/CowWoman.h"

#include "ui/popup/PopupManager.h"

void CowWoman::SetUp() {
  specialGuest->OnEventMouseDown.Connect(this, [] { PopupManager::OpenPopup(Popup::Type::CowWoman); });
}

Routine CowWoman::WalkIn() {
  Meet();
  co_await CrossTo(EntityBound::Park());
}

Routine CowWoman::Stay() {
  specialGuest->CurrentEntityBound = &EntityBound::Park();
  co_await Patrol(&EntityBound::Find("cow_woman"));
}
