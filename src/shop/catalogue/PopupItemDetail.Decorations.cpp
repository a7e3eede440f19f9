/*
 * Fills the detail window for one level of a decoration, and carries out its purchase and the
 * switch to a level already owned. The button follows the save: buy if not owned, a plain label if
 * in use, else equip. A purchase reaches GrantDecoration through the shared Purchase, once
 * CheckObstacles has passed. Both ways end with UPDATE_PROPS and with the window and the catalogue
 * closed.
 */
#include "shop/catalogue/PopupItemDetail.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "progression/events/PeriodicEventManager.h"
#include "shop/catalogue/DescList.h"
#include "shop/catalogue/LineItem.h"
#include "ui/hud/GameUIManager.h"
#include "world/props/PropModel.h"

namespace {

// The purchases that the Director explains.
const std::map<std::string, std::string> kIntroductions{
    {"14_0_1", "tutorial_114"}, {"15_0_1", "tutorial_115"}, {"16_0_1", "tutorial_116"},
    {"17_0_1", "tutorial_117"}, {"21_0_1", "tutorial_121"}, {"25_0_1", "tutorial_125"},
};

}  // namespace

void PopupItemDetail::SetDecorationContents() {
  descLines->AddEffects(lineItem->DecoSpec());
  descLines->AddFootNeed(lineItem->DecoSpec().need_foot);
  if (!lineItem->IsOwned()) {
    SetPurchaseButton("local_45");
  } else if (Player().IsEquipped(lineItem->Id(), lineItem->Index())) {
    // No action is given, so SetButton makes a label of it that takes no taps.
    SetButton({"status", "local_47"});
  } else {
    SetButton({"buttonEquip", "local_46", kit::Positive, &PopupItemDetail::OnClickChangeProp});
  }
}

// A plant needs its pot, the pool toy its pool, and an event's decoration its event.
bool PopupItemDetail::CheckObstacles() const {
  const std::string& id = lineItem->Id();
  // The part after the prefix pairs the two: "22_3" needs "19_3".
  if (id.starts_with("22_") && !Player().IsPurchased("19_" + id.substr(3))) return Refuse("local_20");
  if (id == "21" && !Player().IsPurchased("20")) return Refuse("local_21");
  const bool seasonal = lineItem->Price().currency == CurrencyType::SeasonalPoint;
  // Only a price in seasonal points ties the purchase to a running event.
  if (seasonal && !PeriodicEventManager::IsRunning(lineItem->DecoSpec().event_type)) return Refuse("ui_event_disabled");
  return true;
}

void PopupItemDetail::GrantDecoration() {
  Player().AddDecoration({lineItem->Id(), lineItem->Index()});
  // Set before the event goes out, so that its listeners find it in place.
  PropModel::lastPurchased = lineItem->Id();
  GameEventManager::Send(WorldEvent::UPDATE_PROPS, lineItem->Id());
  CloseWithCatalogue();
  if (GamePlay().tutorialFinished) GameUIManager::ShowAlert(Localized("local_34", lineItem->Name()));
  // Comes after the windows are closed, so that they do not cover the dialogue.
  StartDialogueAfterPurchase();
}

void PopupItemDetail::StartDialogueAfterPurchase() {
  // Looked up by the whole key, so only the listed level of a decoration starts a dialogue.
  const auto found = kIntroductions.find(lineItem->Key());
  if (found != kIntroductions.end()) GameEventManager::Send(DialogueEvent::START_DIALOGUE, found->second);
}

void PopupItemDetail::OnClickChangeProp() {
  Player().EquipDecoration(lineItem->Id(), lineItem->Index());
  GameMain::Save();
  GameEventManager::Send(WorldEvent::UPDATE_PROPS, lineItem->Id());
  CloseWithCatalogue();
  OnEventPositive.Raise();
}
