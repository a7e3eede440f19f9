/*
 * Gets from the start of the game to play by answering what the title shows, then leaves the
 * tutorial to FinishTutorial if it is not yet done.
 */
#include "drive/Driver.h"
#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "engine/input/PointerRouter.h"

void Driver::UntilPlaying() {
  // Something on the canvas at the middle of the screen lies over the world and would catch a tap.
  const auto cover = []() -> const Node* {
    const Node* hit = PointerRouter::HitTest(Screen::Size() / 2);
    return hit && hit->OnCanvas() ? hit : nullptr;
  };
  if (WaitFor([&] { return GameMain::initialized && !cover() && !Shown("FirstLoad"); })) return Step();
  if (!GameMain::initialized) throw std::runtime_error("the game did not finish starting");
  throw std::runtime_error("the world stays covered by " + (cover() ? Sight::NameOf(*cover()) : "the title"));
}

void Driver::PassTitle() {
  const auto started = [] { return GameMain::initialized && !Shown("FirstLoad"); };
  // Each round waits anew for either state, so the time limit holds for one screen and not for the
  // whole title.
  const auto asked = [] { return CanTap("FirstLoad/buttonNext") || CanTap("buttonGuest") || CanTap("inputYear"); };
  while (WaitFor([&] { return started() || asked(); })) {
    if (started()) return;
    if (Shown("PopupAge/buttonConfirm")) {
      for (const auto& [field, text] : {std::pair{"inputYear", "1990"}, {"inputMonth", "5"}, {"inputDay", "17"}}) {
        Tap(field);
        Type(text);
      }
      Tap("PopupAge/buttonConfirm");
      // Without this test the loop would enter the same date again and again.
      if (Shown("PopupAge/buttonConfirm")) throw std::runtime_error("the age gate refuses the date");
    } else {
      Tap(Shown("buttonGuest") ? "buttonGuest" : "FirstLoad/buttonNext");
    }
    Step();
  }
  throw std::runtime_error("the game does not get past its title");
}

void Driver::Onboard() {
  PassTitle();
  if (!GamePlay().tutorialFinished) FinishTutorial();
}
