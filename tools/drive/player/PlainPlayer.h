#pragma once

#include <map>

#include "drive/player/Hands.h"

class Popup;
struct Wish;

// Plays as an attentive person without a plan would, by taps and swipes at a human rate. It reads the game's state
// where a person would read the screen, and never changes it. It takes what an advert doubles only where there is no
// other way, and leaves the seasonal events alone.
class PlainPlayer {
 public:
  explicit PlainPlayer(Driver& driver) : driver_(driver), hands_(driver) {}

  // Throws when the game quits, or when a window or a lesson offers no way out.
  void Play(double seconds);

 private:
  // Each of these tells whether it did anything.
  bool AttendToScreen();
  bool RunErrand();
  // Whether so long has passed since it last answered true for that habit. The first time it has.
  bool Every(double seconds, std::string_view habit);

  // PlainPlayer.Windows.cpp: does what the window is for, and closes it.
  void Answer(Popup& window);
  void Close(Popup& window);
  void AnswerQuiz();
  void SellCrops();
  void PlayMiniGame();

  // PlainPlayer.Menu.cpp: what starts from the buttons around the screen.
  bool FollowGuide();
  bool ClaimRewards();
  bool InviteCats();

  // PlainPlayer.Shopping.cpp
  bool Shop();
  bool Buy(const Wish& wish);
  bool OpenCard(const Wish& wish);
  bool SpendJewels();

  Driver& driver_;
  Hands hands_;
  // All times are seconds of the game's run.
  std::map<std::string_view, double> habitDue_;
  std::map<const Node*, double> leftAloneUntil_;
  std::map<Room, double> lastSeen_;
  double lastFree_ = 0;
  int guideHeard_ = 0;
};
