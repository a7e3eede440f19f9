#include "progression/events/summer/PopupSummerEvent.h"

#include "progression/events/summer/SummerEventMinigameUI.h"

void PopupSummerEvent::Build() {
  SeasonalEventPopup::Build();
  AddPage(View()
              .Add<SummerEventMinigameUI>(PayButton("ui_summer_play", SummerEventMinigameUI::Price()))
              .As(FIELD(minigameUI)));
}

void PopupSummerEvent::Open() {
  SeasonalEventPopup::Open();
  // A match that is still under way resets the game when it has paid.
  if (!minigameUI->evaluating) minigameUI->ResetGame();
}
