/*
 * Keeps one fixed table of named actions that change the running game for testing, such as
 * granting currency, opening popups or wiping the save. Small factory functions return closures
 * for actions that differ only in a value, while plain functions and short lambdas cover the rest.
 * Building the table runs none of them: a closure reaches for the player, the HUD or the game only
 * when it is called, so those must be ready by then. All() hands out the whole table and Find()
 * picks one entry by name.
 */
#include "debug/DebugOptions.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "guests/SpecialGuestController.h"
#include "progression/quests/QuestController.h"
#include "server/NetworkManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "world/WorldCamera.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/trash/TrashController.h"

namespace DebugOptions {
namespace {

using Run = std::function<void()>;

// ---- The families

Run Opens(Popup::Type type) {
  return [=] { PopupManager::OpenPopup(type); };
}
Run Grants(CurrencyType type, int64_t amount) {
  return [=] { Player().AddCurrency(type, amount); };
}
Run StartsStep(int step) {
  return [=] { Hud().StartStep(step); };
}
// The closure keeps only a view of the name, so the text must outlive the table. The string
// literals passed below do; a temporary string would not.
Run StartsGame(std::string_view name) {
  return [=] { Hud().StartMiniGame(name); };
}
Run Spawns(std::string_view id) {
  return [=] { GameMain::Instance().specialGuestController->ActivateSpecial(id, false); };
}

// The event goes out after the skin is stored, so a listener that reads the player's skin sees the
// new one.
Run Wears(eSkinType type, int index) {
  return [=] {
    Player().SetSkin(type, index);
    GameEventManager::Send(WorldEvent::UPDATE_SKIN);
  };
}

// Clears first, then sets the index on three types, since the reverse order would let the reset
// undo the choice. Cat3 is not in the list, so it gets no more than the reset gives it. One event
// covers all the changes.
Run ResetsSkinsTo(int index) {
  return [=] {
    Player().ResetSkins();
    for (const eSkinType type : {eSkinType::Cat, eSkinType::Dog, eSkinType::Extra}) Player().SetSkin(type, index);
    GameEventManager::Send(WorldEvent::UPDATE_SKIN);
  };
}

Run EnablesCanvases(bool enabled) {
  return [=] {
    Hud().SetCanvasesEnabled(enabled);
    for (Canvas* canvas : Hud().UICanvas->node().GetAll<Canvas>()) canvas->SetEnabled(enabled);
  };
}

// The member pointer names the field but no object, so GamePlay() is looked up at each run. The
// signal is captured by reference, as a copy would not reach the listeners of the original; it
// must therefore outlive the closure, as the static signals passed below do.
Run Lowers(int GamePlayData::* count, Signal<>& changed) {
  return [count, &changed] {
    --(GamePlay().*count);
    changed.Raise();
  };
}

// ---- The single ones

void ResetAttendance() {
  GamePlay().lastFirstAttendanceDateTimeStr = {};
  GamePlay().accumulatedFirstAttendanceCount = 0;
  Hud().UpdateAttendanceButton();
}

void QueueTwoDialogues() {
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, "cow_woman_encounter");
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, "cucumber_encounter");
}

// The upper id is written out here, not taken from a table, so an item with id 14 would need a
// higher bound.
void ItemCheat() {
  for (int id = 1; id <= 13; ++id) Player().AddItem(id, 10);
}

// All but the last, which is left to be bought.
void AllTools() {
  // The bound is the row count, not the ids in the rows: with ten rows this covers 2 to 9. Before
  // balance data is loaded the table is empty and nothing is added.
  for (int id = 2; id < std::ssize(SpecDataManager::GetToolSpecDatas()); ++id) {
    if (!Player().IsToolExist(id)) Player().AddTool({.id = id});
  }
}

void CleaningTest() {
  TrashController::CleanAll();
  DroppedCurrency::CleanAll();
}

// Raises the signal last, so that listeners find both the count and the cleared charge time in
// place.
void SetCountAll() {
  GamePlay().cleanerCount = 1;
  GamePlay().cleanerChargeTimeStr = {};
  GamePlayData::OnCleanCountChanged.Raise();
}

void Reset() {
  // Or a save in what is left of this frame would bring the player back.
  NetworkManager::Instance().StopNetwork();
  // This also drops the cached balance data and its versions, which SpecDataManager keeps in the
  // same store, so the next run cannot fall back on an earlier download.
  Preferences::DeleteAll();
  Loop::Quit();
}

}  // namespace

std::span<const Action> All() {
  // Built on the first call and kept for the run, so spans and pointers into it stay good.
  static const Action actions[] = {
      {"Test", "OpenFreindsPopup", Opens(Popup::Type::Friends)},
      {"Test", "AShowDisplayMode", GameMain::ShowDisplay},
      {"Test", "AHideDisplayMode", GameMain::HideDisplay},
      {"Test", "OpenSummerEvent", Opens(Popup::Type::SummerEvent)},
      {"Pass", "AddPassPoint", Grants(CurrencyType::Pass, 5)},
      {"Event", "ResetGacha", [] { GamePlay().purchasedEventGachaKeys.clear(); }},
      {"ResetDailyQuest", "ResetDailyQuest", QuestController::ResetDailyQuests},
      {"ResetAttendance", "ResetAttendance", ResetAttendance},
      {"Skin", "ApplySkin5_1", Wears(eSkinType::Cat3, 1)},
      {"Skin", "ApplySkin3_2", Wears(eSkinType::Extra, 2)},
      {"Skin", "ApplySkin2_2", Wears(eSkinType::Dog, 2)},
      {"Skin", "ApplySkin2_3", Wears(eSkinType::Dog, 3)},
      {"Skin", "ApplySkin1_4", Wears(eSkinType::Cat, 4)},
      {"Skin", "ApplySkin1_3", Wears(eSkinType::Cat, 3)},
      {"Skin", "ApplySkin", ResetsSkinsTo(1)},
      {"Skin", "ResetSkin", ResetsSkinsTo(0)},
      {"Dialogue", "Dialogue", QueueTwoDialogues},
      {"TutotialStep", "Step114Cheaet", StartsStep(114)},
      {"TutotialStep", "Step115Cheaet", StartsStep(115)},
      {"TutotialStep", "Step116Cheaet", StartsStep(116)},
      {"TutotialStep", "Step117Cheaet", StartsStep(117)},
      {"Currency", "SeasonalPointCheat", Grants(CurrencyType::SeasonalPoint, 10'000)},
      {"Currency", "ClamCheat", Grants(CurrencyType::Clam, 10'000)},
      {"Currency", "ItemCheat", ItemCheat},
      {"Test", "Save", [] { Player().Save(true); }},
      {"Test", "StartMinigameCorgi", StartsGame("bee")},
      {"Test", "StartMinigameJindo", StartsGame("shuffle")},
      {"Test", "StartMinigameSapsal", StartsGame("card")},
      {"Test", "StartMinigameBasketball", StartsGame("basketball")},
      {"Test", "Roullette", Opens(Popup::Type::Roulette)},
      {"Test", "HideCanvases", EnablesCanvases(false)},
      {"Test", "ShowCanvases", EnablesCanvases(true)},
      {"Test", "SetGuideToLast", [] { GamePlay().guideIndex = OptionInt("MAX_GUIDE_INDEX") - 1; }},
      {"Test", "SetCameraToLab", [] { WorldCamera::SetForceX(1); }},
      {"Test", "AllTools", AllTools},
      {"Test", "CleaningTest", CleaningTest},
      {"Test", "SpawnTrash", [] { GameMain::Instance().SpawnTrash({}); }},
      {"Test", "SetCountAll", SetCountAll},
      {"Test", "SubScratcherCount", Lowers(&GamePlayData::scratcherCount, GamePlayData::OnScratchCountChanged)},
      {"Test", "SubFoodCount", Lowers(&GamePlayData::foodTableCount, GamePlayData::OnFoodTableCountChanged)},
      {"ResetPlayerData", "Reset", Reset},
      {"Currency", "CurrencyJewelCheat", Grants(CurrencyType::Jewel, 1'000)},
      {"Currency", "CurrencyHeartCheat", Grants(CurrencyType::Heart, 100'000'000)},
      {"Currency", "CurrencyFootCheat", Grants(CurrencyType::FootPrint, 100)},
      {"SpecialGuest", "SpawnSponsor", Spawns("1")},
      {"SpecialGuest", "SpawnSalesPerson", Spawns("2")},
      {"SpecialGuest", "SpawnThief", Spawns("4")},
      {"SpecialGuest", "SpawnCucumber", Spawns("3")},
      {"SpecialGuest", "SpawnMathman", Spawns("6")},
      {"SpecialGuest", "SpawnSheep", Spawns("5")},
      {"SpecialGuest", "SpawnCow", Spawns("7")},
  };
  return actions;
}

// Matches the name exactly, including its odd spellings, and ignores the group. If two entries
// shared a name, the first would win. An unknown name gives null.
const Action* Find(std::string_view name) {
  const auto found = std::ranges::find(All(), name, &Action::name);
  return found == All().end() ? nullptr : &*found;
}

}  // namespace DebugOptions
