/*
 * Answers what the player owns, wears or has collected, and carries out the changes to it. Most
 * methods pass the change to playerData, then announce it and ask for a save, so that listeners
 * find the new state in place. The plain setters for worn things ask for no save themselves.
 * Prices are not taken here, except for the hearts that TryUnlockPlace spends.
 */
#include <stdexcept>

#include "core/GameMain.h"
#include "core/Localization.h"
#include "data/PlayerDataManager.h"

namespace {

// An id that stands for no condition: it counts as bought at any index and as collected, without a
// look at the record.
constexpr std::string_view kNoRequirement = "0";

}  // namespace

bool PlayerDataManager::IsPurchased(std::string_view id) const {
  return id == kNoRequirement || playerData.IsPurchased(id);
}

bool PlayerDataManager::IsPurchased(std::string_view id, int index) const {
  return id == kNoRequirement || playerData.IsPurchased(id, index);
}

bool PlayerDataManager::IsEquipped(std::string_view id, int index) const {
  const DecorationData* worn = GetEquippedDecorationData(id);
  return worn && worn->index == index;
}

const DecorationData* PlayerDataManager::GetEquippedDecorationData(std::string_view id) const {
  return playerData.GetEquippedDecorationData(id);
}

const DecorationData* PlayerDataManager::GetOtherEquippedDecorationData(const PlayerData& data, std::string_view id) {
  return data.GetEquippedDecorationData(id);
}

bool PlayerDataManager::AddDecoration(const DecorationData& data) {
  if (!playerData.AddDecorationData(data)) return false;
  // The totals are renewed before the signals, so a listener that reads the capacity or foot
  // prints already finds the new level counted.
  playerData.UpdateTotals();
  OnUpdateDecoration.Raise();
  OnUpdateDecorationCount.Raise(DecorationCount());
  GameMain::Save(false);
  OnUpdateCurrency.Raise();
  return true;
}

void PlayerDataManager::EquipDecoration(std::string_view id, int index) {
  if (playerData.EquipDecoration(id, index)) OnUpdateDecoration.Raise();
}

void PlayerDataManager::AddTool(const ToolData& tool) {
  playerData.AddToolData(tool);
  OnUpdateTool.Raise();
  OnUpdateToolCount.Raise(ToolCount());
  GameMain::Save(false);
}

void PlayerDataManager::LevelUpTool(int id) {
  // Tool 0 is never levelled up here, even when the player has it.
  if (ToolData* tool = GetTool(id); tool && id != 0) tool->LevelUp();
}

void PlayerDataManager::AddStaff(const StaffData& staff) {
  playerData.staffDatas.push_back(staff);
  OnUpdateStaff.Raise();
  OnUpdateStaffCount.Raise(StaffCount());
  GameMain::Save(false);
}

void PlayerDataManager::AddSkin(eSkinType type, int index) {
  playerData.skinData.AddSkinData(type, index);
  // Skins add to the same totals as decorations, so these are renewed before the signal.
  playerData.UpdateTotals();
  OnAddSkin.Raise();
  GameMain::Save(true);
}

// Does not check that the skin is owned; TryEquipSkin does that first. Index 0 takes the skin off,
// and false means that the type has no slot to wear one in.
bool PlayerDataManager::SetSkin(eSkinType type, int index) {
  int* worn = playerData.skinData.Worn(type);
  if (worn) *worn = index;
  return worn != nullptr;
}

int PlayerDataManager::GetSkin(eSkinType type) {
  const int* worn = playerData.skinData.Worn(type);
  // Here -1 means a type without a slot, while 0 means that nothing is worn.
  return worn ? *worn : -1;
}

bool PlayerDataManager::isSkinExist(eSkinType type, int index) {
  const auto* owned = playerData.skinData.Owned(type);
  return owned && std::ranges::count(*owned, index) > 0;
}

bool PlayerDataManager::isSkinExist(std::string_view key) {
  const auto skin = GetSkinByKey(key);
  return skin && isSkinExist(skin->type, skin->index);
}

bool PlayerDataManager::isSkinEquipped(std::string_view key) {
  const auto skin = GetSkinByKey(key);
  return skin && GetSkin(skin->type) == skin->index;
}

void PlayerDataManager::TryEquipSkin(std::string_view key) {
  // isSkinExist looks the key up again and is true only when it names a skin, so the optional
  // holds a value when it is dereferenced.
  if (const auto skin = GetSkinByKey(key); isSkinExist(key)) SetSkin(skin->type, skin->index);
}

void PlayerDataManager::TryUnequipSkin(std::string_view key) {
  if (isSkinExist(key) && isSkinEquipped(key)) SetSkin(GetSkinByKey(key)->type, 0);
}

void PlayerDataManager::ResetSkins() {
  for (const eSkinType type : kSkinTypes) {
    // Taken off before the list is cleared, so no skin stays worn that is no longer owned.
    SetSkin(type, 0);
    playerData.skinData.Owned(type)->clear();
  }
}

void PlayerDataManager::AddCollection(std::string_view id) {
  if (playerData.AddCollection(id)) GameMain::Save(false);
}

bool PlayerDataManager::IsCollectedCustomer(std::string_view id) const {
  return id == kNoRequirement || playerData.IsCollected(id);
}

bool PlayerDataManager::TryUnlockPlace(std::string_view placeKey, int64_t needFoot, int64_t needHeart) {
  // An unknown key throws before anything has changed. Past this point the key is one of the two,
  // which lets the choice below treat everything but the garden as the beach.
  if (placeKey != "garden" && placeKey != "beach") throw std::invalid_argument("undefined place key");
  // Foot prints are only a threshold, while hearts are spent: with 600 and 1500 against needs of
  // 500 and 1000, the player keeps 600 foot prints and has 500 hearts left. When both fall short,
  // the alert names the foot prints.
  if (FootPrint() < needFoot || Heart() < needHeart) {
    OnAlert.Raise(ToLocalizedString(FootPrint() < needFoot ? "ui_alert_need_foot" : "ui_alert_need_heart"));
    return false;
  }
  // The place comes first, so that no save holds the payment without it.
  GamePlayData& play = playerData.gamePlayData;
  (placeKey == "garden" ? play.gardenUnlocked : play.beachUnlocked) = true;
  // The balance was checked above, as SubCurrency requires. It also asks for the save that stores
  // the unlocked place.
  SubCurrency(CurrencyType::Heart, needHeart);
  return true;
}
