/*
 * Collects a snapshot of the running game into one JSON object whose keys keep the order written
 * here. It also answers while parts of the game do not exist yet: the player is then null, the
 * popups an empty array and the alert an empty string.
 */
#include "drive/GameState.h"

#include <nlohmann/json.hpp>

#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "world/WorldCamera.h"

namespace {

using Json = nlohmann::ordered_json;

Json SavedPlayer() {
  // The saved form goes to text and is parsed back, so the player is nested as an object and not
  // as one quoted string.
  return PlayerDataManager::Initialized ? Json::parse(ToJson(Player().playerData.SavedForm())) : Json();
}

Json Prefs() {
  Json prefs = Json::object();
  // A preference holds one of several types; visiting it stores the value under its own JSON type.
  for (const auto& [key, value] : Preferences::All()) std::visit([&](const auto& held) { prefs[key] = held; }, value);
  return prefs;
}

Json OpenPopups() {
  Json names = Json::array();
  if (!PopupManager::Exists()) return names;
  for (const Popup* popup : PopupManager::Opened()) names.push_back(Popup::NameOf(popup->popupType()));
  return names;
}

}  // namespace

Json GameState() {
  return {
      {"initialized", GameMain::initialized},
      {"player", SavedPlayer()},
      {"prefs", Prefs()},
      {"popups", OpenPopups()},
      {"screen", {WorldCamera::X, WorldCamera::Y}},
      {"alert", GameUIManager::Exists() ? Hud().Alert() : ""},
      {"serverTime", static_cast<int64_t>(GameMain::ServerTime())},
  };
}
