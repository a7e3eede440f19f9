#pragma once

#include "ui/popup/Popup.h"

struct FacilityTimer;

// What the windows of the facilities share: a diorama with the facility at the level that the player wears, and a
// line that counts a timer down.
class FacilityWindow : public Popup {
 public:
  struct Look {
    const char* decoration;
    const char* titleKey;
    kit::Ribbon ribbon;
    const char* backdrop;
    // Who stands beside the facility, and what is on their mind.
    const char* companion;
    const char* thought;
  };

  void Open() override;

 protected:
  explicit FacilityWindow(const Look& look) : look(look) {}

  // Makes the frame: the diorama, and these rows under it.
  void BuildFrame(const Views& rows);
  View TimeLine();
  // Shows the time line while the timer runs, and keeps it up to date. At the end it finishes the timer and calls back.
  void WatchTimer(const FacilityTimer& timer, std::string prefixKey, std::function<void()> onFinished);
  virtual void UpdateView() {}

 private:
  Routine UpdateTimer(const FacilityTimer* timer, std::string prefixKey, std::function<void()> onFinished);

  const Look& look;
  Image* icon = nullptr;
  Node* timeTextRect = nullptr;
  Text* remainedTimeForUse = nullptr;
  RoutineHandle timeUpdateRoutine;
};
