/*
 * Makes a player in memory and stores it as the record in the preferences, so that a game started
 * afterwards finds it there. Install begins with a player just past the tutorial, lets an Edit
 * change it, and writes the result. The presets build on each other: Furnished calls Rich, which
 * calls Undisturbed. They read the balance data, so they have to run while Install has it loaded.
 */
#include "drive/SavedGame.h"

#include <fstream>

#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "data/StoredRecord.h"
#include "data/spec/SpecDataManager.h"

namespace SavedGame {
namespace {

constexpr int kAdultAge = 30;

void Buy(PlayerData& player, const DecorationData& level) {
  // A level that is already owned changes nothing, not even what is equipped.
  if (std::ranges::count(player.purchasedDecorationDataList, level) > 0) return;
  player.purchasedDecorationDataList.push_back(level);
  // One level of a decoration is worn at a time, so any other level with this id comes off first.
  // The purchased list keeps them all.
  std::erase_if(player.equippedDecorationDataList, [&](const DecorationData& worn) { return worn.id == level.id; });
  player.equippedDecorationDataList.push_back(level);
}

void BuyRegularLevels(PlayerData& player, std::string_view id, int most) {
  for (const DecorationSpecData& row : SpecDataManager::GetDecorationSpecDatas()) {
    // The count drops only for rows that pass the tests before it, so `most` limits matching rows
    // and not rows looked at. Rows are bought in table order: with most = 3 and enough rows, three
    // levels are owned and the third is worn.
    if (row.type == DecorationData::GetDecoType(id) && row.event_type == 0 && most-- > 0) {
      Buy(player, {std::string(id), row.id});
    }
  }
}

PlayerData PastTutorial() {
  PlayerData player(static_cast<double>(Clock::Now().UnixMilliseconds()));
  player.gamePlayData.tutorialFinished = true;
  player.toolDatas.push_back({.id = 1});
  player.staffDatas.emplace_back(1, Clock::Now());
  for (const std::string_view id : {"8_1", "18_1"}) BuyRegularLevels(player, id, 1);
  return player;
}

}  // namespace

void Install(const Edit& edit) {
  // Comes first because both the starting player and the edits look up rows of the balance data.
  if (!SpecDataManager::LoadBuiltIn()) throw std::runtime_error("the built-in balance data does not load");
  Preferences::SetInt("prologue", 1);
  Preferences::SetInt("age", kAdultAge);
  Preferences::SetString("last_login_method", "guest");
  PlayerData player = PastTutorial();
  // Runs after the defaults are in place and before the record is written, so what the edit sets
  // wins.
  if (edit) edit(player);
  Preferences::SetString("playerdata", StoredRecord::Write(player));
  // The game still has to load the balance data in its own way.
  SpecDataManager::Initialized = false;
}

void Undisturbed(PlayerData& player) {
  // One past the largest guide index, so no guide is left to come.
  player.gamePlayData.guideIndex = OptionInt("MAX_GUIDE_INDEX") + 1;
  for (const DialogueSpecData& page : SpecDataManager::GetDialogueSpecDatas()) {
    // First times are logged through PlayerDataManager and not in the player passed in.
    if (page.key.find("_encounter") != std::string::npos) PlayerDataManager::LogFirstTime(page.key);
  }
  for (const std::string_view key : {"guide_finished", "quest_enabled"}) PlayerDataManager::LogFirstTime(key);
}

void Rich(PlayerData& player) {
  Undisturbed(player);
  player.heart = 50'000'000;
  player.jewel = 50'000;
  player.clam = 500'000;
  player.seasonalPoint = 50'000;
  player.accumulatedFootPrint = 5'000;
}

void Furnished(PlayerData& player) {
  Rich(player);
  player.gamePlayData.gardenUnlocked = player.gamePlayData.beachUnlocked = true;
  for (const std::string_view id : DecorationData::ids) BuyRegularLevels(player, id, DecorationSpecData::SERIES);
  for (const ToolSpecData& row : SpecDataManager::GetToolSpecDatas()) {
    // The starting player already has tool 1 and staff 1; adding only what is absent avoids
    // duplicates.
    if (!player.GetToolData(row.id)) player.toolDatas.push_back({.id = row.id});
  }
  for (const StaffSpecData& row : SpecDataManager::GetStaffSpecDatas()) {
    if (!player.GetStaffData(row.id)) player.staffDatas.emplace_back(row.id, Clock::Now());
  }
}

Edit Named(const std::string& name) {
  // "fresh" maps to an empty function, which Install tests for and skips. Preset names are looked
  // up first, so a file called "rich" needs a path such as "./rich".
  const std::map<std::string, Edit> presets = {{"fresh", {}}, {"rich", Rich}, {"furnished", Furnished}};
  if (presets.contains(name)) return presets.at(name);
  std::ifstream file(name);
  const auto saved = FromJson<PlayerData>(std::string(std::istreambuf_iterator<char>(file), {}));
  if (!saved || !saved->isValid) throw std::runtime_error(name + " is not fresh, rich, furnished or a saved player");
  // Replaces the whole starting player, not just parts of it. The edit holds its own copy because
  // it outlives this function.
  return [saved](PlayerData& player) { player = *saved; };
}

}  // namespace SavedGame
