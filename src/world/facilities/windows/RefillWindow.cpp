/*
 * Runs the windows of the food table and the scratcher from two Kind rows. One button starts the
 * wait and the other ends the need for it at once; both then tell the prop and close the window.
 * Opened during a wait, the window shows the refilling text and counts the time down.
 */
#include "world/facilities/windows/RefillWindow.h"

#include "world/facilities/FacilityTimer.h"

namespace {

const RefillWindow::Kind kFoodTable{
    .look = {"10", "popup_food_title", kit::Ribbon::Orange, "diorama_hall", "cat01_00", "marker_empty_bowl"},
    .timer = FacilityTimer::kFoodTable,
    .emptyKey = "popup_food_content",
    .refillingKey = "popup_food_content_ad",
    .remainingKey = "popup_food_ramain",
    .buttonKey = "popup_food_button",
};

const RefillWindow::Kind kScratcher{
    .look = {"5", "popup_scratcher_title", kit::Ribbon::Lilac, "diorama_hall", "cat04_00", "marker_brush"},
    .timer = FacilityTimer::kScratcher,
    .emptyKey = "popup_scratcher_content",
    .refillingKey = "popup_scratcher_content_ad",
    .remainingKey = "popup_scratcher_ramain",
    .buttonKey = "popup_scratcher_button",
};

}  // namespace

PopupFoodTable::PopupFoodTable() : PopupOf(kFoodTable) {}
PopupScratcher::PopupScratcher() : PopupOf(kScratcher) {}

void RefillWindow::Build() {
  BuildFrame({
      kit::Label().As(FIELD(content)),
      TimeLine(),
      kit::Row({
          kit::IconButton("marker_waiting", kind.buttonKey)
              .As(FIELD(normalButton))
              .OnClick(this, &RefillWindow::OnClickNormalButton),
          kit::IconButton("icon_bolt", "popup_refill_now", kit::Positive)
              .As(FIELD(adButton))
              .OnClick(this, &RefillWindow::OnClickAdButton),
      }),
  });
}

void RefillWindow::UpdateView() {
  // Hidden during a wait, since another Start would push the end further off. The other button
  // stays, so a wait can be cut short.
  normalButton->SetActive(!kind.timer.Running());
  content->SetText(Localized(kind.timer.Running() ? kind.refillingKey : kind.emptyKey));
  WatchTimer(kind.timer, kind.remainingKey, [this] { UpdateView(); });
}

void RefillWindow::OnClickNormalButton() {
  // Start leaves the count alone, so the prop stays used up and can still be tapped during the
  // wait.
  kind.timer.Start();
  AnnounceAndClose();
}

void RefillWindow::OnClickAdButton() {
  kind.timer.Finish();
  AnnounceAndClose();
}

void RefillWindow::AnnounceAndClose() {
  // Start and Finish are silent. Without this signal the prop would keep its old marker and, after
  // Start, would not begin to watch the timer.
  kind.timer.onChanged.Raise();
  OnClickClose();
}
