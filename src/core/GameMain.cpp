/*
 * Brings the game up in one long routine, InitializeGame, which goes from balance data through
 * prologue, login and age gate to player data, managers and play. Its steps wait on flags that
 * callbacks and other classes set, so one unfinished step holds back all that follow.
 * WaitForServer closes the server steps that OnStartAttempt opens, here or in BeginLogin. The
 * order matters, as later steps read what earlier ones loaded.
 */
#include "core/GameMain.h"

#include "cats/CustomerSpawner.h"
#include "core/GameConfiguration.h"
#include "core/GameEventManager.h"
#include "core/SoundManager.h"
#include "core/title/FirstLoad.h"
#include "core/title/PopupAge.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "progression/dialogue/PopupDialogue.h"
#include "progression/events/PeriodicEventManager.h"
#include "progression/quests/QuestController.h"
#include "progression/tutorial/TutorialSystem.h"
#include "server/NetworkManager.h"
#include "services/AdNetworkManager.h"
#include "services/AppEventManager.h"
#include "shop/catalogue/PopupOrder.h"
#include "shop/collection/PopupCollection.h"
#include "staff/rats/EmployeeController.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/pickups/DroppedCurrencyFieldData.h"

void GameMain::Launch() {
  // Both handlers do nothing until initialized is true, so they can be connected before start-up
  // begins.
  Loop::OnApplicationPause.Connect(this, &GameMain::OnApplicationPause);
  PlayerDataManager::OnReplaced.Connect(this, &GameMain::OnPlayerReplaced);
  StartRoutine(InitializeGame());
}

Routine GameMain::InitializeGame() {
  if (const auto event = PeriodicEventManager::GetLocalPeriodicEventType())
    firstLoad->InitBaackground(event->eventType);
  NetworkManager::OnStartAttempt();
  SpecDataManager::Instance().Initialize();
  // The options and localized texts used below come from this data.
  co_await WaitForServer([] { return SpecDataManager::Initialized; });
  // The prologue and the age gate come again, and the player should know why.
  if (Preferences::WasSetAside()) PlayerDataManager::OnNotice.Raise(ToLocalizedString("device_data_unreadable"));
  if (Preferences::GetInt("prologue") == 0) co_await PlayPrologue();
  co_await WaitUntil([] { return FirstLoad::step > 0; });

  if (Option("FORCE_UPDATE_VERSION") > GameConfiguration::AppVersion) {
    onForceUpdate.Raise();
    // Ends start-up for good: no login is offered, and initialized stays false, so touches and
    // pauses are ignored.
    co_return;
  }
  // Started but not awaited, since a failed login starts this routine anew. The wait below ends
  // only when some attempt has set loginFinished.
  StartRoutine(ShowLoginButton());
  co_await WaitForServer([this] { return loginFinished; });
  if (!PopupAge::HasAge()) {
    age->Open();
    co_await WaitUntil(PopupAge::HasAge);
  }

  BuildTables();
  NetworkManager::OnStartAttempt();
  Player().Initialize();
  co_await WaitForServer([] { return PlayerDataManager::Initialized; });
  InitializeManagers();
  // Set before the signal is raised, so that listeners who read the flag find it true. Labels that
  // started before the balance data was there get their text from this signal.
  initialized = true;
  OnGameInitialized.Raise();
  RegisterEvents();
  QuestController::Initialize();
  CheckNewDay();
  if (Player().GetFirstAttendanceCount() < GamePlayData::kFirstWeekDays &&
      GamePlay().IsDifferentDateFromFirstAttendance()) {
    NotificationView::Show("attendance");
  }

  co_await WaitUntil([] { return FirstLoad::step > 1; });
  SoundManager::PlayMusic("bgm_main");
  firstLoad->SetActive(false);
  if (GamePlay().tutorialFinished) {
    StartGame();
  } else {
    StartTutorial();
    // Connected for one call only, since a second StartGame would double the timed routines.
    TutorialSystem::OnTutorialEnd.ConnectOnce(this, [this] { StartGame(); });
  }
  co_await WaitUntil(AdNetworkManager::IsSdkInitialized);
}

// The step asks again by itself for what fails, and the title counts the time until it is done.
Routine GameMain::WaitForServer(std::function<bool()> done) {
  co_await WaitUntil(std::move(done));
  NetworkManager::OnStartStepDone();
}

Routine GameMain::PlayPrologue() {
  // Set before the prologue starts, so that a callback that comes at once is not overwritten.
  prologue = true;
  firstLoad->StartPrologue([this] { prologue = false; });
  co_await WaitUntil([this] { return !prologue; });
  // Written only at the end, so a prologue that was broken off plays again at the next start.
  Preferences::SetInt("prologue", 1);
}

void GameMain::InitializeManagers() {
  PeriodicEventManager::Init();
  Hud().Initialize();
  PopupManager::Instance().Initialize();

  customerSpawner = std::make_shared<CustomerSpawner>();
  // The parent node has to be set before the first cat is spawned.
  customerSpawner->spawnRoot = customerEntityRoot;
  customerSpawner->RegisterEvent();
  CustomerSpawner::UpdateOrderAble();
  CustomerSpawner::UpdateSpawnAble();
  employeeController->InitializeEmployees();

  PopupManager::Get<PopupOrder>().Init();
  PopupManager::Get<PopupCollection>().Init();
  PopupManager::Get<PopupDialogue>().Init();
}

// Runs at start-up and again after a resume reply that carries a time, so a day that changes while
// the app is paused is noticed on return.
void GameMain::CheckNewDay() {
  if (!GamePlay().IsDifferentDate()) return;
  GamePlay().SetAttendanceCount(1);
  QuestController::ResetSeasonalQuests();
  QuestController::ResetDailyQuests();
}

void GameMain::StartTutorial() {
  AppEventManager::StartTutorial();
  DroppedCurrency::isEalrySpawn = false;
  // Nothing is left over from a tutorial that was broken off.
  DroppedCurrencyFieldData::Get().heartOnFields.clear();
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, "tutorial_1");
  // Answered by OnEventSpawnCustomer, so RegisterEvents must have run by now.
  GameEventManager::Send(WorldEvent::SPAWN_CUSTOMER, "first");
}
