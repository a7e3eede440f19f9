#pragma once

#include <stdexcept>

#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"

inline const DateTime kTestNoon(2026, 5, 20, 12, 0, 0);

// Makes the managers of the clock, the balance data and the player, with nothing loaded yet.
inline void CreateDataManagers() {
  Node& scene = Scene::Load("Managers");
  scene.AddChild<GameMain>("GameMain");
  scene.AddChild<SpecDataManager>("SpecDataManager");
  scene.AddChild<PlayerDataManager>("PlayerDataManager");
}

// A new player on the built-in balance data, without a server or a profile. The server clock runs from `now`.
inline void LoadNewPlayer(DateTime now = kTestNoon) {
  CreateDataManagers();
  if (!SpecDataManager::LoadBuiltIn()) throw std::runtime_error("the built-in balance data does not load");
  GameMain::Instance().SetServerTime(static_cast<double>(now.UnixMilliseconds()));
  Player().LoadNewPlayer();
}
