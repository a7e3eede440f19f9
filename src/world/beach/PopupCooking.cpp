/*
 * Shows the menu's rows above a clock and keeps both up to date while the window is open. Served
 * dishes, a finished countdown and a new menu from the advert all lead to UpdateView, which
 * redraws all rows.
 */
#include "world/beach/PopupCooking.h"

#include "core/util/Countdown.h"
#include "services/AdNetworkManager.h"
#include "ui/popup/FramePopIn.h"
#include "world/beach/CookSlot.h"

namespace {

constexpr float kPopSeconds = 0.25f;

}  // namespace

void PopupCooking::Build() {
  Views rows;
  for (int row = 0; CookSlot * &slot : cookSlots) {
    rows.push_back(View().Add<CookSlot>(row).As(slot, Format("cookSlot{0}", row)));
    slot->OnProcessServe.Connect(this, &PopupCooking::UpdateView);
    ++row;
  }
  const View clock = kit::Row(
      {kit::Picture("icon_clock", 30), kit::Words({}, theme::OneLine(theme::kSmall)).As(FIELD(remainedTimes))});
  Window("popup_restaurant_title", {.width = 660, .ribbon = kit::Ribbon::Sky})
      .Column({
          kit::Column(rows).Spacing(10),
          clock.Spacing(8),
          kit::AdvertButton("restaurant_new_menu").As(FIELD(resetButton)).OnClick(this, &PopupCooking::OnClickReset),
      })
      .Spacing(12);
}

void PopupCooking::Open() {
  Popup::Open();
  PopInOnScreen(*popupRect, kPopSeconds);
  UpdateView();
  // Ends the clock of an earlier opening, or two would run side by side.
  StopAllRoutines();
  StartRoutine(UpdatePopup());
}

void PopupCooking::UpdateView() {
  // Must come before the rows are drawn: it fills an empty menu, and a row dereferences its dish
  // without a test.
  Menu::UpdatePriceDate();
  for (CookSlot* slot : cookSlots) slot->UpdateView();
}

Routine PopupCooking::UpdatePopup() {
  for (;;) {
    // UpdateView renews a menu that is due, so the text set next already counts down to the
    // following one.
    if (Menu::RemainedTimeSpan() <= TimeSpan()) UpdateView();
    remainedTimes->SetText(Localized("popup_cow_woman_remain_time", CountdownWithoutDays(Menu::RemainedTimeSpan())));
    co_await WaitSeconds(1);
  }
}

void PopupCooking::OnClickReset() {
  AdNetworkManager::Offer("restaurant_reset", [this] { ResetMenes(); });
}

void PopupCooking::ResetMenes() {
  // Draw leaves the clock alone, so a menu won by an advert still ends at the time shown.
  Menu::Draw();
  UpdateView();
  for (CookSlot* slot : cookSlots) tween::PopIn(slot->node(), kPopSeconds);
}
