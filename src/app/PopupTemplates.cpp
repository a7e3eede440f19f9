/*
 * Registers the popup classes with a PopupManager, each as a template under the text of its own
 * class name. AddPopupTemplates is called on a manager that has just been made, while the
 * interface of the main scene is put together and before the game is launched. The manager gets
 * nothing but the type and its name, so a new popup needs its header above and a line in the list.
 */
#include "app/PopupTemplates.h"

#include "guests/fishing/PopupPenguin.h"
#include "guests/market/PopupCowWoman.h"
#include "guests/quiz/PopupMathMan.h"
#include "guests/sales/PopupSalesPerson.h"
#include "minigames/MiniGameEntry.h"
#include "minigames/bee/PopupRoulette.h"
#include "progression/dialogue/PopupDialogue.h"
#include "progression/events/gacha/GachaEventPopup.h"
#include "progression/events/summer/PopupSummerEvent.h"
#include "progression/quests/PopupAttendance.h"
#include "progression/quests/PopupQuest.h"
#include "server/windows/PopupNickname.h"
#include "server/windows/PopupPostbox.h"
#include "services/windows/PopupExitGame.h"
#include "services/windows/PopupFriends.h"
#include "services/windows/PopupRatings.h"
#include "shop/catalogue/PopupItemDetail.h"
#include "shop/catalogue/PopupOrder.h"
#include "shop/collection/PopupBackpack.h"
#include "shop/collection/PopupCollection.h"
#include "shop/pass/PopupPass.h"
#include "shop/store/PopupShop.h"
#include "staff/dogs/PopupStaff.h"
#include "staff/rats/PopupEmployee.h"
#include "ui/popup/PopupCommon.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupNotice.h"
#include "ui/popup/PopupReward.h"
#include "ui/settings/PopupSettings.h"
#include "world/beach/PopupCooking.h"
#include "world/facilities/windows/ChargeWindow.h"
#include "world/facilities/windows/DeskWindow.h"
#include "world/facilities/windows/PopupCatnip.h"
#include "world/facilities/windows/PopupCleaning.h"
#include "world/facilities/windows/RefillWindow.h"
#include "world/garden/PopupFlowerRebirth.h"
#include "world/garden/PopupFlowerSkip.h"
#include "world/garden/PopupRepair.h"

// Makes the key from the class itself: ADD(PopupShop) becomes
// manager.AddTemplate<PopupShop>("PopupShop"), so renaming a class changes its key too. It works
// only where something called manager is in scope. Scenes.cpp defines a macro of the same name
// with two parameters, so the two files cannot be compiled as one unit as they stand.
#define ADD(Class) manager.AddTemplate<Class>(#Class)

void AddPopupTemplates(PopupManager& manager) {
  ADD(PopupOrder);
  ADD(PopupItemDetail);
  ADD(PopupCollection);
  ADD(PopupBackpack);
  ADD(PopupShop);
  ADD(PopupPass);
  ADD(PopupQuest);
  ADD(PopupAttendance);
  ADD(PopupFlowerPot);
  ADD(PopupWaterPool);
  ADD(PopupFlowerRebirth);
  ADD(PopupFlowerSkip);
  ADD(PopupCooking);
  ADD(PopupSalesPerson);
  ADD(PopupMathMan);
  ADD(PopupCowWoman);
  ADD(PopupPenguin);
  ADD(PopupCorgi);
  ADD(PopupJindo);
  ADD(PopupSapsal);
  ADD(PopupBasketball);
  ADD(PopupRoulette);
  ADD(PopupHalloween);
  ADD(PopupChristmas);
  ADD(PopupValentine);
  ADD(PopupChildrensDay);
  ADD(PopupSummerEvent);
  ADD(PopupCommon);
  // Comes with the headers above though none is called after it, as do several others in this
  // list.
  ADD(PopupAsk);
  ADD(PopupReward);
  ADD(PopupNotice);
  ADD(PopupSettings);
  ADD(PopupPostbox);
  ADD(PopupNickname);
  ADD(PopupRatings);
  ADD(PopupExitGame);
  ADD(PopupFriends);
  ADD(PopupDialogue);
  ADD(PopupEmployee);
  ADD(PopupStaff);
  ADD(PopupFrontDesk);
  ADD(PopupBeachDesk);
  ADD(PopupFlowerbed);
  ADD(PopupPaperDesk);
  ADD(PopupRefrigerator);
  ADD(PopupFoodTable);
  ADD(PopupScratcher);
  ADD(PopupCleaning);
  ADD(PopupCatnip);
}
