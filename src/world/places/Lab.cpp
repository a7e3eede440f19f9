/*
 * Shows two chips with the seconds left of the rats' fever and of the catnip boost. Awake builds
 * them hidden, and each Show starts a routine that reads the shared static timers and refreshes
 * both chips once a second.
 */
#include "world/places/Lab.h"

#include "cats/CustomerSpawner.h"
#include "core/GameMain.h"
#include "staff/rats/Employee.h"
#include "ui/kit/Kit.h"

namespace {

// Over the lawn, between the HUD's two menus.
constexpr Vec2 kChipsOffset{36, -100};

View Chip(Sprite icon, View seconds) {
  return kit::Tag({kit::Picture(icon, 38), seconds.Width(76)})
      .Background("ui_pill_outlined", theme::kCream)
      .Height(54)
      .Hidden();
}

// Rounds to the nearest whole second and stops at zero: 12.4 gives 12, and -3 gives 0.
std::string SecondsText(double seconds) { return Localized("lab_seconds", N0(std::llround(std::max(seconds, 0.0)))); }

}  // namespace

void Lab::Awake() {
  kit::Column(
      {
          Chip("icon_bolt", kit::Label({}, theme::kNumber).As(FIELD(feverIconText))).As(FIELD(feverIcon)),
          Chip("icon_catnip", kit::Label({}, theme::kNumber).As(FIELD(catnipFeverIconText))).As(FIELD(catnipFeverIcon)),
      })
      .At(anchor::kTop, kChipsOffset)
      .Into(node());
}

void Lab::Show() {
  Place::Show();
  // A repeated Show would otherwise leave two loops running side by side.
  StopAllRoutines();
  StartRoutine(ShowFevers());
}

// The first pass runs before any wait, so the chips are right from the start.
Routine Lab::ShowFevers() {
  for (;;) {
    feverIcon->SetActive(Employee::fever());
    feverIconText->SetText(SecondsText(Employee::feverTime));
    catnipFeverIcon->SetActive(CustomerSpawner::SpawnBoost);
    catnipFeverIconText->SetText(
        SecondsText((CustomerSpawner::SpawnBoostTime - GameMain::ServerDateTime()).TotalSeconds()));
    co_await WaitSeconds(1);
  }
}
