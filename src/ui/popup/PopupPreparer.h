#pragma once

#include "ui/popup/Popup.h"

// Keeps the first opening of a window as quick as that of any other. Once play is under way, the new pictures and
// labels of a window that opens load over a few frames; and while the player is only looking at the house, the windows
// that would still be slower are built and laid out ahead: one in a frame, and only while no window is open.
class PopupPreparer final : public Component {
 public:
  // In the order in which they are built.
  static constexpr std::array kWindows{Popup::Type::Order,      Popup::Type::Quest,      Popup::Type::Shop,
                                       Popup::Type::Settings,   Popup::Type::Collection, Popup::Type::Backpack,
                                       Popup::Type::Cooking,    Popup::Type::CowWoman,   Popup::Type::Halloween,
                                       Popup::Type::Christmas,  Popup::Type::Valentine,  Popup::Type::ChildrensDay,
                                       Popup::Type::SummerEvent};

 private:
  void Start() override { StartRoutine(Prepare()); }
  static Routine Prepare();
};
