/*
 * Builds the day cells once, then derives the rest of the board from whether one of them is
 * rewardable. A cell's onProcessReward signal refreshes all cells together with the invitation,
 * the confirm button and the countdown. Update runs the same refresh when the answer changes
 * without a claim.
 */
#include "progression/quests/PopupAttendance.h"

#include "data/PlayerDataManager.h"
#include "progression/quests/AttendanceElement.h"
#include "progression/quests/DayCountdown.h"
#include "ui/hud/GameUIManager.h"

void PopupAttendance::Build() {
  const auto day = [](int order) { return View().Named(fmt::format("day_{}", order)).Add<AttendanceElement>(order); };
  Window("attendance_title", {.width = 650, .ribbon = kit::Ribbon::Pink})
      .Column({
          kit::Label("attendance_intro", theme::Sized(theme::kBody, 22)),
          kit::Grid(3, {day(1), day(2), day(3), day(4), day(5), day(6)}),
          day(GamePlayData::kFirstWeekDays)
              .With({
                  kit::Picture("cat01_00", 120).At(anchor::kBottom, {-190, 24}),
                  kit::Picture("dog00_00", 130).At(anchor::kBottom, {190, 24}),
              }),
          kit::Label("attendance_open").Height(50).As(FIELD(invitation)),
          DayCountdown::Make("ui_remained_for_attendance_reset").As(FIELD(countdown)),
          kit::Button("confirm").As(FIELD(buttonConfirm)).OnClick(this, &Popup::OnClickClose),
      })
      .Spacing(12);
  // The layout above creates the cells, so they can only be gathered and connected after it.
  attendanceElements = node().GetAll<AttendanceElement>();
  for (AttendanceElement* cell : attendanceElements) cell->onProcessReward.Connect(this, &PopupAttendance::UpdateView);
}

void PopupAttendance::Open() {
  Popup::Open();
  UpdateView();
}

void PopupAttendance::Close() {
  Popup::Close();
  // A present may have been taken while the board was open, so the button in the HUD is brought up
  // to date on leaving.
  Hud().UpdateAttendanceButton();
}

// Midnight may pass while the board is open.
void PopupAttendance::Update() {
  // The invitation's visibility serves as the last known answer, which keeps the full refresh out
  // of the frames where nothing changed.
  if (HasPresent() != invitation->ActiveSelf()) UpdateView();
}

bool PopupAttendance::HasPresent() const {
  return std::ranges::any_of(attendanceElements, &AttendanceElement::IsRewardable);
}

void PopupAttendance::UpdateView() {
  for (AttendanceElement* cell : attendanceElements) cell->UpdateView();
  const bool present = HasPresent();
  invitation->SetActive(present);
  buttonConfirm->SetActive(!present);
  // Once the count reaches kFirstWeekDays there is no next present to wait for, and only the
  // confirm button is left.
  countdown->SetActive(!present && Player().GetFirstAttendanceCount() < GamePlayData::kFirstWeekDays);
}
