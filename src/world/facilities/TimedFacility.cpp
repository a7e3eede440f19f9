/*
 * Keeps a prop's marker, and for refilled props its collider, in step with a FacilityTimer.
 * Signals from the prop model, the timer and, for charge facilities, the window lead to
 * UpdateView. That restarts a routine which looks at the timer once a second and finishes it when
 * the wait is over.
 */
#include "world/facilities/TimedFacility.h"

#include "world/facilities/FacilityTimer.h"
#include "world/facilities/windows/ChargeWindow.h"
#include "world/props/PropMarker.h"
#include "world/props/PropModel.h"

FlowerBed::FlowerBed()
    : ChargeFacility(Popup::Type::FlowerBed, FacilityTimer::kFlowerBed, PopupFlowerbed::OnCompleteCharge) {}
PaperDesk::PaperDesk()
    : ChargeFacility(Popup::Type::PaperDesk, FacilityTimer::kPaperDesk, PopupPaperDesk::OnCompleteCharge) {}
Refrigerator::Refrigerator()
    : ChargeFacility(Popup::Type::Refrigerator, FacilityTimer::kRefrigerator, PopupRefrigerator::OnCompleteCharge) {}
FoodTable::FoodTable() : RefillFacility(Popup::Type::FoodTable, FacilityTimer::kFoodTable, "marker_empty_bowl") {}
Scratcher::Scratcher() : RefillFacility(Popup::Type::Scratcher, FacilityTimer::kScratcher, "marker_brush") {}

void TimedFacility::Awake() {
  Facility::Awake();
  iconRoot = &node().AddChild<PropMarker>("iconRoot");
  node().Get<PropModel>()->OnUpdateProp.Connect(this, &TimedFacility::UpdateView);
  timer.onChanged.Connect(this, &TimedFacility::UpdateView);
}

void TimedFacility::UpdateView() {
  iconRoot->Set(timer.UsedUp(), MarkerPicture());
  // Stopped before any new start, so that repeated signals do not leave two routines on the same
  // timer.
  updateRoutine.Stop();
  if (timer.Running()) updateRoutine = StartRoutine(CheckFinished());
}

Routine TimedFacility::CheckFinished() {
  while (timer.Pending()) co_await WaitSeconds(1);
  timer.Finish();
  // Finish raises no signal, so the marker has to be brought up to date here.
  UpdateView();
}

void ChargeFacility::Awake() {
  TimedFacility::Awake();
  onCompleteCharge.Connect(this, &ChargeFacility::UpdateView);
}

void RefillFacility::UpdateView() {
  node().Get<PropModel>()->boxCollider->SetEnabled(timer.UsedUp());
  TimedFacility::UpdateView();
}

// An empty food table shows marker_empty_bowl until its refill is started, and marker_waiting from
// then on.
Sprite RefillFacility::MarkerPicture() const { return timer.Running() ? TimedFacility::MarkerPicture() : emptyPicture; }

void RefillFacility::OnClick() {
  if (timer.UsedUp()) Facility::OnClick();
}
