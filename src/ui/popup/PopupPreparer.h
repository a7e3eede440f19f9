#pragma once

#include "ui/popup/Popup.h"

// Keeps the first opening of a window as quick and as whole as that of any other. Once play is under way, the windows
// that would be slower are built and laid out ahead while the player is only looking at the house: one in a frame, and
// only while no window is open. Then the pictures and labels that their first frames show are loaded in the time that
// the house's frames leave spare, so that a window is whole from its first frame.
class PopupPreparer final : public Component {
 public:
  // In the order in which they are built.
  static constexpr std::array kWindows{Popup::Type::Order,      Popup::Type::Quest,      Popup::Type::Shop,
                                       Popup::Type::Settings,   Popup::Type::Collection, Popup::Type::Backpack,
                                       Popup::Type::Cooking,    Popup::Type::CowWoman,   Popup::Type::Halloween,
                                       Popup::Type::Christmas,  Popup::Type::Valentine,  Popup::Type::ChildrensDay,
                                       Popup::Type::SummerEvent};

  // Whether all of them are built and readied.
  static bool Done() { return done; }

 private:
  void Start() override { StartRoutine(Prepare()); }
  static Routine Prepare();

  static inline bool done = false;
};
