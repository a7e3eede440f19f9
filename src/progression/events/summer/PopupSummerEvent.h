#pragma once

#include "progression/events/SeasonalEventPopup.h"

class SummerEventMinigameUI;

// The summer's event window, with a page for rock, paper, scissors.
class PopupSummerEvent final : public PopupOf<Popup::Type::SummerEvent, SeasonalEventPopup> {
 public:
  void Open() override;

  SummerEventMinigameUI* minigameUI = nullptr;

 private:
  void Build() override;
  std::string GameTabKey() const override { return "event_tab_summer_game"; }
};
