/*
 * Fills the detail window for a toy, and grants it or raises its level. A level needs full
 * experience first and then hearts, and LevelUpTool checks them in that order. A purchase closes
 * the window, while a level-up keeps it open and redraws it together with the card.
 */
#include "shop/catalogue/PopupItemDetail.h"
#include "core/GameEventManager.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "shop/catalogue/DescList.h"
#include "shop/catalogue/LineItem.h"
#include "ui/hud/GameUIManager.h"

void PopupItemDetail::SetToolContents() {
  const ToolSpecData& spec = lineItem->ToolSpec();
  const ToolData* tool = Player().GetTool(spec.id);
  descLines->Add("local_1", N0(spec.task_size) + ToLocalizedString("local_2"));
  descLines->Add("local_3", "+" + N0(tool ? tool->Income() : spec.income), "icon_heart");
  descLines->AddFootNeed(spec.need_foot, "local_5");
  // The gauge and the level button below read the owned toy, so one not owned stops here.
  if (!tool) return SetPurchaseButton("local_6");

  if (tool->level > 0) SetLevel(tool->level);
  // At the top level the gauge and the button stay hidden, as UpdateView left them.
  if (tool->IsMaxLevel()) return;
  gauge->SetActive(true);
  gauge->Set(tool->ExpRate(), fmt::format("{} {}/{}", ToLocalizedString("exp"), tool->exp, tool->NeedExp()));
  // With 4 of 10 experience the button looks quiet but still takes a tap, which tells the player
  // what is lacking.
  SetButton({"buttonLevelUp", "tool_level_up", tool->exp >= tool->NeedExp() ? kit::Primary : kit::Quiet,
             &PopupItemDetail::LevelUpTool, "icon_heart", N0(tool->NeedHeart())});
}

void PopupItemDetail::GrantTool() {
  Player().AddTool({.id = lineItem->ToolSpec().id});
  OnClickClose();
  SoundManager::PlaySFX("ui_positive");
  GameUIManager::ShowAlert(Localized("local_33", lineItem->Name()));
  GameEventManager::Send(WorldEvent::UPDATE_TOOLS);
}

void PopupItemDetail::LevelUpTool() {
  const ToolData* tool = Player().GetTool(lineItem->ToolSpec().id);
  if (!tool) return;
  // Stands before the payment, so that a refusal costs no hearts.
  if (tool->IsMaxLevel() || tool->exp < tool->NeedExp()) {
    Refuse(tool->IsMaxLevel() ? "ui_tool_max_level" : "ui_tool_exp_lack");
    return;
  }
  if (!PayHearts(tool->NeedHeart())) return;
  Player().LevelUpTool(tool->id);
  SoundManager::PlaySFX("ui_positive");
  tween::PopIn(itemIcon->node(), 0.35f);
  // The card behind the window does not follow UpdateView, so it is refreshed on its own.
  lineItem->UpdateItem();
  UpdateView();
}
