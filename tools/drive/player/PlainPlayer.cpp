/*
 * Runs the player's turns. Each turn first clears what covers the world, then lets the first habit
 * that finds something to do act, and idles only when none does. A window that a tap opens is thus
 * met at the start of the next turn, before anything else is tried.
 */
#include "drive/player/PlainPlayer.h"

#include "drive/Driver.h"
#include "drive/player/Errands.h"
#include "minigames/MiniGamePanel.h"
#include "progression/tutorial/TutorialButton.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr double kIdleSeconds = 0.5;
// The hall is home; the other rooms are looked into no more often than this.
constexpr double kSecondsBetweenRounds = 90;
// For what was covered by something else.
constexpr double kRetrySeconds = 10;
constexpr double kLongestInterruption = 240;

}  // namespace

void PlainPlayer::Play(double seconds) {
  lastFree_ = Time::Now();
  for (const double end = Time::Now() + seconds; Time::Now() < end;) {
    if (Loop::Quitting()) throw std::runtime_error("the game has quit");
    if (AttendToScreen()) continue;
    // Reached only when nothing is in the way, so lastFree_ measures one unbroken run of
    // interruptions.
    lastFree_ = Time::Now();
    if (FollowGuide() || Shop() || ClaimRewards() || SpendJewels() || InviteCats() || RunErrand()) continue;
    driver_.Wait(kIdleSeconds);
  }
}

bool PlainPlayer::AttendToScreen() {
  Popup* window = PopupManager::Newest();
  if (Time::Now() - lastFree_ > kLongestInterruption) {
    throw std::runtime_error(
        fmt::format("the player finds no way out of {}", window ? window->node().name : "a lesson or a mini-game"));
  }
  // A dialogue is left to the tutorial branch below.
  if (window && window->popupType() != Popup::Type::Dialogue) {
    Answer(*window);
  } else if (window || !TutorialButton::onTutorials.empty()) {
    driver_.FollowTutorial();
    hands_.Look();
  } else if (MiniGamePanel::IsOpened) {
    PlayMiniGame();
  } else {
    return false;
  }
  return true;
}

// Finishes the room in view, and then goes to one that has not been seen for a while, or home.
bool PlainPlayer::RunErrand() {
  const double now = Time::Now();
  const Room here = Hands::RoomInView();
  lastSeen_[here] = now;
  Room next = Room::Hall;
  for (const auto& [target, rest] : ListErrands()) {
    // A target not met before reads as 0 and is free at once.
    if (leftAloneUntil_[target] > now) continue;
    const Room room = Hands::RoomOf(*target);
    if (room == here) {
      const bool tapped = hands_.Tap(*target);
      leftAloneUntil_[target] = now + (tapped ? rest : kRetrySeconds);
      if (tapped) return true;
    } else if (next == Room::Hall && now - lastSeen_[room] > kSecondsBetweenRounds) {
      next = room;
    }
  }
  // Equal only in the hall with no other room due.
  if (next == here) return false;
  hands_.SwipeTowards(next);
  return true;
}

// The map keeps the view and not the text, so habit must outlive the player, as a literal does.
// Asked at 100 with 15 seconds, it answers true, and then false until 115.
bool PlainPlayer::Every(double seconds, std::string_view habit) {
  if (Time::Now() < habitDue_[habit]) return false;
  habitDue_[habit] = Time::Now() + seconds;
  return true;
}
