#pragma once

#include "world/facilities/Facility.h"

class PropMarker;
struct FacilityTimer;

// The prop of a facility that gets used up. It shows a marker for as long as it is, and watches the timer, so that the
// facility comes back with its window shut.
class TimedFacility : public Facility {
 protected:
  TimedFacility(Popup::Type window, const FacilityTimer& timer) : Facility(window), timer(timer) {}

  void Awake() override;
  virtual void UpdateView();
  virtual Sprite MarkerPicture() const { return "marker_waiting"; }

  const FacilityTimer& timer;

 private:
  Routine CheckFinished();

  PropMarker* iconRoot = nullptr;
  RoutineHandle updateRoutine;
};

// A lab facility with one charge. Its window may notice the end of the recharge first.
class ChargeFacility : public TimedFacility {
 protected:
  ChargeFacility(Popup::Type window, const FacilityTimer& timer, Signal<>& onCompleteCharge)
      : TimedFacility(window, timer), onCompleteCharge(onCompleteCharge) {}

 private:
  void Awake() override;

  Signal<>& onCompleteCharge;
};

// A hall facility with a count of uses. It takes taps only while it is empty.
class RefillFacility : public TimedFacility {
 protected:
  RefillFacility(Popup::Type window, const FacilityTimer& timer, Sprite emptyPicture)
      : TimedFacility(window, timer), emptyPicture(emptyPicture) {}

 private:
  void UpdateView() override;
  Sprite MarkerPicture() const override;
  void OnClick() override;

  const Sprite emptyPicture;
};

// clang-format off
class FlowerBed final : public ChargeFacility { public: FlowerBed(); };
class PaperDesk final : public ChargeFacility { public: PaperDesk(); };
class Refrigerator final : public ChargeFacility { public: Refrigerator(); };
class FoodTable final : public RefillFacility { public: FoodTable(); };
class Scratcher final : public RefillFacility { public: Scratcher(); };
// clang-format on
