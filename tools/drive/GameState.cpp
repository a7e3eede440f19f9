#include "drive/GameState.h"

#include <nlohmann/json.hpp>

#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"

namespace {

using Json = nlohmann::ordered_json;

Json SavedPlayer() { return PlayerDataManager::Initialized ? Json::parse(ToJson(Player().playerData)) : Json(); }

Json Prefs() {
  Json prefs = Json::object();
  for (const auto& [key, value] : Preferences::All()) std::visit([&](const auto& held) { prefs[key] = held; }, value);
  return prefs;
}

}  // namespace

Json GameState() {
  return {
      {"initialized", GameMain::initialized},
      {"player", SavedPlayer()},
      {"prefs", Prefs()},
      {"serverTime", static_cast<int64_t>(GameMain::ServerTime())},
  };
}
