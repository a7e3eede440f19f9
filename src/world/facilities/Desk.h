#pragma once

#include "world/facilities/Facility.h"

class PropMarker;
struct DeskPile;

// The prop of a desk. While it is shown it adds to its pile once a minute, and a notice over it says when the pile is
// worth collecting.
class Desk : public Facility {
 protected:
  Desk(Popup::Type window, const DeskPile& pile, float noticeX) : Facility(window), pile(pile), noticeX(noticeX) {}

 private:
  void Awake() override;
  void OnEnable() override { StartRoutine(AddInfront()); }
  void OnClick() override;
  void UpdateView();
  Routine AddInfront();

  const DeskPile& pile;
  const float noticeX;
  PropMarker* notice = nullptr;
  Connection windowClosed;
};

// clang-format off
class FrontDesk final : public Desk { public: FrontDesk(); };
class BeachDesk final : public Desk { public: BeachDesk(); };
// clang-format on
