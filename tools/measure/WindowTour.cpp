/*
 * Opens any window directly, in some cases through the call or event that also fills it, and
 * closes whatever is open.
 */
#include "measure/WindowTour.h"

#include "core/GameEventManager.h"
#include "shop/catalogue/LineItem.h"
#include "staff/rats/PopupEmployee.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupReward.h"

std::vector<Popup::Type> WindowTour::Windows() { return PopupManager::Types(); }

bool WindowTour::Open(Popup::Type window) {
  switch (window) {
    case Popup::Type::OrderDetail: LineItem::Find("8_1_2")->OnClickItem(); break;
    case Popup::Type::Dialogue: GameEventManager::Send(DialogueEvent::START_DIALOGUE, "guide_finished"); break;
    case Popup::Type::Reward: PopupReward::Show(CurrencyType::Heart, 1200); break;
    case Popup::Type::Staff: GameEventManager::Send(UIEvent::ENROLL_LOGIN_BONUS, "2"); break;
    // The index has to be set before the window opens, which the default case then does.
    case Popup::Type::Employee: PopupEmployee::ClickedEmployeeIndex = 1; [[fallthrough]];
    default: PopupManager::OpenPopup(window);
  }
  // Asked at once whichever way was taken, so a window counts only if it opened within the call.
  return PopupManager::IsOpened(window);
}

void WindowTour::CloseAll() {
  while (PopupManager::IsAnyOpened()) PopupManager::CloseLatest(true);
}
