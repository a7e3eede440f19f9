/*
 * Fills the detail window for a dog and handles its hiring, training and sharing offer.
 * SetStaffContents chooses between the companion, a hired dog and one not yet hired. For a hired
 * dog with levels left, a routine rewrites the button's cost once a second until UpdateView stops
 * it. Hiring has two ways in, the shared Purchase and a completed share, and both run GrantStaff
 * and then EndPurchase.
 */
#include "shop/catalogue/PopupItemDetail.h"
#include "core/GameMain.h"
#include "core/SoundManager.h"
#include "core/util/Countdown.h"
#include "data/PlayerDataManager.h"
#include "services/sharing/ShareSheet.h"
#include "shop/catalogue/DescList.h"
#include "shop/catalogue/LineItem.h"
#include "staff/dogs/Hiring.h"
#include "ui/hud/GameUIManager.h"
#include "world/WorldCamera.h"

namespace {

// Is there from the start, and is neither hired nor trained.
constexpr int kCompanionDog = 1;
// Also joins a player who tells a friend about the game.
constexpr int kShareDog = 4;

std::string Highlighted(float value) { return fmt::format("<b><color=#2f7fc1>{}</color></b>", value); }

}  // namespace

void PopupItemDetail::SetStaffContents() {
  const StaffSpecData& spec = lineItem->StaffSpec();
  if (spec.foot_increase > 0) descLines->Add("local_44", "+" + N0(spec.foot_increase), "icon_foot");
  // Comes before the lookup in the save, so the companion gets neither a hire nor a level button.
  if (spec.id == kCompanionDog) {
    descLines->AddSentence(ToLocalizedString("ui_desc_staff_gold"));
  } else if (const StaffData* staff = Player().GetStaff(spec.id)) {
    SetHiredContents(*staff);
  } else {
    SetUnhiredContents(spec);
  }
}

void PopupItemDetail::SetHiredContents(const StaffData& staff) {
  const std::string role = lineItem->StaffSpec().role_format();
  // The level is stored from 0 and shown from 1, with the first one left out: 0 shows the bare
  // name, 1 shows LV.2.
  if (staff.level > 0) SetLevel(staff.level + 1);
  descLines->AddSentence(Format(role, staff.RoleValue1(), staff.RoleValue2()));
  // Leaves before the countdown starts, which would put a cost on this label.
  if (staff.IsMaxLevel()) return SetButton({"status", "local_41"});

  // The next values go in as marked-up text, so that the numbers alone stand out from the line's
  // muted colour.
  const std::string next = Format(role, Highlighted(staff.NextRoleValue1()), Highlighted(staff.NextRoleValue2()));
  descLines->AddSentence(fmt::format("<color=#8a7263>{} {}</color>", ToLocalizedString("local_42"), next), "icon_star");
  SetButton({"buttonLevelUp", "local_43", kit::Primary, &PopupItemDetail::OnEventLevelUpStaff});
  // Started after SetButton, which hides the cost because it is given none here. The routine then
  // fills it in.
  countDownRoutine = StartRoutine(CountDown(staff.id));
}

void PopupItemDetail::SetUnhiredContents(const StaffSpecData& spec) {
  descLines->AddSentence(Format(spec.role_format(), spec.role_val_1, spec.role_val_2));
  descLines->AddFootNeed(spec.need_foot);
  // A dog that cannot be bought yet gets a button leading to the place that it waits for. Under
  // another condition the main button stays hidden, as UpdateView left it.
  if (lineItem->IsForSale()) {
    SetPurchaseButton("local_40");
    // Sharing asks for the same paw prints as buying, but takes no payment.
    buttonShare->SetActive(spec.id == kShareDog && Player().FootPrint() >= spec.need_foot);
  } else if (spec.condition == "unlock_garden") {
    SetButton({"buttonVisit", "local_38", kit::Positive, &PopupItemDetail::CheckGarden});
  } else if (spec.condition.starts_with("unlock_beach")) {
    SetButton({"buttonVisit", "btn_pd_buy_beach", kit::Positive, &PopupItemDetail::CheckBeach});
  }
}

// The button shows the wait for the next level, and then its price. The dog is looked up at each tick, since another
// device's copy of the player may take the place of this one meanwhile.
Routine PopupItemDetail::CountDown(int staffId) {
  // Ends by itself once the player no longer has the dog.
  while (const StaffData* staff = Player().GetStaff(staffId)) {
    const TimeSpan remaining = staff->RemainedTimeForLevelup();
    const bool ready = remaining.TotalSeconds() <= 0;
    kit::SetStyle(*button, ready ? kit::Primary : kit::Quiet);
    ready ? SetCost("icon_heart", N0(staff->LevelUpCost())) : SetCost("icon_clock", CountdownWithoutDays(remaining));
    co_await WaitRealSeconds(1);
  }
}

void PopupItemDetail::GrantStaff() {
  Hiring::Introduce(lineItem->StaffSpec().id);
  Hiring::Hire(lineItem->StaffSpec().id);
  CloseWithCatalogue();
}

void PopupItemDetail::OnEventLevelUpStaff() {
  StaffData* staff = Player().GetStaff(lineItem->StaffSpec().id);
  // If the level-up is turned down, the window stays open and unchanged.
  if (!staff || !staff->TryLevelUp(GameMain::ServerDateTime())) return;
  // Follows the level-up, so that the count is made with the new level.
  Hiring::RecountFootPrints();
  OnClickClose();
  SoundManager::PlaySFX("ui_positive");
  const bool first = Random::Range(0.f, 1.f) > 0.5f;
  GameUIManager::ShowAlert(Localized(first ? "ui_level_up_staff_1" : "ui_level_up_staff_2", lineItem->Name()));
}

void PopupItemDetail::CheckShare() {
  ShareSheet::ShareText([this](const ShareSheet::Result& result) {
    if (result.shared) OnShared();
  });
}

void PopupItemDetail::OnShared() {
  // The answer comes through a callback, so the card is checked again: a dog already owned is not
  // granted twice.
  if (lineItem->ItemType() != LineItem::eItemType::Staffs || lineItem->IsOwned()) return;
  GrantStaff();
  EndPurchase();
}

void PopupItemDetail::CheckGarden() {
  // The same sign by which PopupOrder::FollowCamera knows the garden, as Y below 0 is for the
  // beach.
  WorldCamera::SetForceX(-1);
  CloseWithCatalogue();
}

void PopupItemDetail::CheckBeach() {
  WorldCamera::SetForceX(0);
  WorldCamera::SetForceY(-1);
  CloseWithCatalogue();
}
