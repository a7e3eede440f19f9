/*
 * Paces under a question bubble and opens the quiz on a tap that Meet() does not claim. On `exit`
 * he spawns a pass point and leaves, provided he is tappable.
 */
#include "guests/quiz/MathMan.h"

#include "core/util/Utils.h"
#include "ui/popup/PopupManager.h"

int64_t MathMan::ExpectedReward() { return Utils::GetExpectedReward("MATH_MAN"); }

void MathMan::SetUp() {
  AddBubble("icon_question");
  specialGuest->OnEventMouseDown.Connect(this, [this] {
    if (!Meet()) PopupManager::OpenPopup(Popup::Type::MathMan);
  });
  exit.Connect(this, &MathMan::Exit);
}

Routine MathMan::Stay() {
  ShowBubble(true);
  co_await Patrol(&EntityBound::Find("math_man"));
}

void MathMan::Exit() {
  if (!specialGuest->IsTappable()) return;
  specialGuest->SpawnPassPoint();
  LeaveForGood();
}
