/*
 * Plays the tutorial from what is on the screen, one move at a time, until it asks for nothing
 * more and counts as finished.
 */
#include "drive/Driver.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialView.h"
#include "ui/popup/PopupManager.h"

namespace {

// Long enough for a window to pop in, and for the dialogue box to count the next tap.
constexpr double kSecondsBetweenMoves = 0.3;
constexpr double kLongestTutorialSeconds = 300;

// The finger, while it shows.
const Node* Pointer() {
  const std::vector<Node*> found = Sight().Find("TutorialView/fingerCorrect");
  return found.empty() ? nullptr : found.front();
}

}  // namespace

bool Driver::FollowTutorial() {
  const Node* pointer = Pointer();
  const Vec2 middle = Screen::WindowSize() / 2;
  bool asked = true;
  // The dialogue comes before the finger: while one is open, the tap goes to it.
  if (PopupManager::IsOpened(Popup::Type::Dialogue)) {
    Tap(middle);
  } else if (!pointer) {
    asked = false;
  } else if (const auto gesture = pointer->GetInParents<TutorialView>()->gesture();
             gesture == TutorialView::Gesture::Tap) {
    TapScreen(Screen::FromCanvas(pointer->WorldPosition()));
  } else {
    // A drag to the left has a negative reach. In a window 540 wide the middle is 270 and the
    // reach -135, so the swipe runs from 405 to 135.
    const Vec2 reach{middle.x * (gesture == TutorialView::Gesture::DragLeft ? -0.5f : 0.5f), 0};
    Swipe(middle - reach, middle + reach);
  }
  Wait(kSecondsBetweenMoves);
  return asked;
}

void Driver::FinishTutorial() {
  const double deadline = Time::Now() + kLongestTutorialSeconds;
  // The move stands first so that it is made on every turn. Moves still asked for after the
  // tutorial has finished keep the loop going.
  while (FollowTutorial() || !GamePlay().tutorialFinished) {
    if (Time::Now() < deadline) continue;
    throw std::runtime_error(fmt::format("the tutorial is stuck at step {}, after the dialogue '{}'",
                                         TutorialModel::lastTutorialStep, TutorialModel::lastTutorialKey));
  }
}
