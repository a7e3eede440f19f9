/*
 * Runs the windows of the three facilities with a single charge, each described by a Kind row. A
 * tap with a charge left spends it, starts the wait, tells the listeners and boosts; without one,
 * the callback of an offer does nothing but boost. While the window is open it also counts the
 * wait down and signals the end of it to the prop.
 */
#include "world/facilities/windows/ChargeWindow.h"

#include "core/GameMain.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "services/AdNetworkManager.h"
#include "staff/rats/Employee.h"
#include "world/facilities/FacilityTimer.h"

namespace {

constexpr float kFeverSeconds = 600;

void ExecuteCustomerFever() { GameMain::Instance().StartFlowerBedFever(); }
// Assigns and does not add: a second boost puts the value back to 600, not up to 1200.
void ExecuteFever() { Employee::feverTime = kFeverSeconds; }

void ExecuteResetStaffs() {
  for (StaffData& dog : Player().GetStaffDataList()) dog.ResetTakeRest();
}

const ChargeWindow::Kind kFlowerBed{
    .look = {"16", "popup_flower_bed_title", kit::Ribbon::Mint, "diorama_lab", "cat02_01", "icon_catnip"},
    .timer = FacilityTimer::kFlowerBed,
    .onCompleteCharge = PopupFlowerbed::OnCompleteCharge,
    .contentKey = "popup_flower_bed_content",
    .buttonKey = "popup_flower_bed_button",
    .placement = "popup_flower_bed",
    .boost = ExecuteCustomerFever,
};

const ChargeWindow::Kind kPaperDesk{
    .look = {"15", "popup_paper_desk_title", kit::Ribbon::Orange, "diorama_lab", "rat02_00", "icon_bolt"},
    .timer = FacilityTimer::kPaperDesk,
    .onCompleteCharge = PopupPaperDesk::OnCompleteCharge,
    .contentKey = "popup_paper_desk_content",
    .buttonKey = "popup_paper_desk_button",
    .placement = "popup_paper_desk",
    .boost = ExecuteFever,
};

const ChargeWindow::Kind kRefrigerator{
    .look = {"17", "popup_refrigerator_title", kit::Ribbon::Sky, "diorama_lab", "dog02_00", "marker_bone"},
    .timer = FacilityTimer::kRefrigerator,
    .onCompleteCharge = PopupRefrigerator::OnCompleteCharge,
    .contentKey = "popup_refrigerator_content",
    .buttonKey = "popup_refrigerator_button",
    .placement = "popup_refrigerator",
    .boost = ExecuteResetStaffs,
};

}  // namespace

PopupFlowerbed::PopupFlowerbed() : PopupOf(kFlowerBed) {}
PopupPaperDesk::PopupPaperDesk() : PopupOf(kPaperDesk) {}
PopupRefrigerator::PopupRefrigerator() : PopupOf(kRefrigerator) {}

void ChargeWindow::Build() {
  const View use = kit::IconButton("icon_advert", kind.buttonKey).As(FIELD(button));
  // The icon belongs to the button's own tree, so it can be looked up only once the button is
  // made. UpdateView hides it while no recharge runs.
  View(*use.node().Find("icon")).As(FIELD(adIconRect));
  BuildFrame({kit::Label(kind.contentKey), TimeLine(), use.OnClick(this, &ChargeWindow::OnClickFever)});
}

void ChargeWindow::UpdateView() {
  adIconRect->SetActive(kind.timer.Running());
  kit::SetStyle(*button, kind.timer.Running() ? kit::Positive : kit::Primary);
  WatchTimer(kind.timer, "popup_interact_ramine", [this] {
    // The timer is finished by now, so this pass takes away the time line and starts no new
    // countdown. The signal after it is needed because Finish announces nothing to the prop.
    UpdateView();
    kind.onCompleteCharge.Raise();
  });
}

void ChargeWindow::OnClickFever() {
  if (kind.timer.UsedUp()) {
    AdNetworkManager::Offer(kind.placement, [this] { Boost(); });
    return;
  }
  // Both changes come before the signal, because the prop reads both on hearing it: the count, now
  // 0 instead of 1, brings up its marker, and the running timer starts its routine.
  kind.timer.Use();
  kind.timer.Start();
  kind.timer.onChanged.Raise();
  Boost();
}

void ChargeWindow::Boost() {
  kind.boost();
  SoundManager::PlaySFX("ui_positive");
  OnClickClose();
}
