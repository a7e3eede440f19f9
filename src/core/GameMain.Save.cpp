/*
 * Passes saves on to the player data once the tutorial is finished.
 */
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"

void GameMain::Save(bool requestToServer) {
  if (GamePlay().tutorialFinished) Player().Save(requestToServer);
}
