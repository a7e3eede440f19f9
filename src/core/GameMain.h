#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Timer.h"
#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"
#include "engine/scene/Singleton.h"

class Customer;
class CustomerSpawner;
class EmployeeController;
class FirstLoad;
class PopupAge;
class PropController;
class SpecialGuestController;
class SpecialGuestModel;
class StaffController;
class Table;
class TrashController;
class WatingSystem;
class WorldCamera;
struct ResPacketResume;

// The game's controller. It brings the game up, signs the player in, keeps the server clock that all calendar logic
// reads, runs the timed routines of the idle loop, and is where the world's controllers meet. Nearly every file
// includes this one: keep it light.
class GameMain : public engine::MonoSingleton<GameMain> {
 public:
  // ---- Start-up (GameMain.cpp)

  // Starts the services and the start-up routine, once the main scene is assembled.
  void Launch();

  // The world is ready.
  static inline bool initialized = false;
  static inline engine::Signal<> OnGameInitialized;
  // The installed version is too old to play.
  engine::Signal<> onForceUpdate;
  bool prologue = false;

  // ---- Login (GameMain.Login.cpp)

  void OnClickGuestLogin();
  void OnClickGoogleLogin();
  void OnClickAppleLogin();

  // ---- Clocks (GameMain.Clock.cpp)

  // Sets the clock, which from then on advances by a second every real second.
  void SetServerTime(double timeStamp);
  static double ServerTime() { return serverTime; }
  static engine::DateTime ServerDateTime() { return engine::DateTime::FromUnixMilliseconds(serverTime); }
  // Negative once the moment has passed. No moment counts as one that has just passed.
  static engine::TimeSpan TimeUntil(const engine::Moment& moment);

  // Milliseconds since 1970; 0 until the first login.
  static inline double serverTime = 0;
  static inline Timer worldTimer{0};

  // ---- Saving (GameMain.Play.cpp)

  // Saves on the device, and on the server too if asked. Nothing is saved before the tutorial is finished.
  static void Save(bool requestToServer = false);

  // ---- Cats, guests and trash (GameMain.World.cpp)

  bool IsCustomerEnterAble() const;
  void OnEnterCustomer(Customer& customer);
  // One of the free tables, or none.
  Table* GetRandomTable() const;
  void CreateTool(Customer& customer);
  void OnCustomerExit(Customer& customer);
  void DespawnCustomer(Customer& customer);
  std::vector<Customer*> GetInClassCustomers() const;
  void UpdateWaitingSystem();
  // Starts the flower bed's boost, or starts it anew.
  void StartFlowerBedFever();
  SpecialGuestModel* GetSpecialGuestModel(std::string_view id) const;
  void SpawnTrash(std::string_view where);

  static constexpr engine::Vec2 customerSpawnStartPoint{0.158f, 36.03f};
  static constexpr engine::Vec2 doorPoint{0.158f, 3};

  // ---- The view (GameMain.View.cpp)

  void SetPhase(int phase);
  void PhaseNext();
  void PhasePrev();
  // The shade over the world.
  void SetFade(bool active);
  bool IsFadeOn() const;
  // The display mode: a sample player's world in place of the player's.
  static void ShowDisplay();
  static void HideDisplay();

  int ViewPhase = 0;

  // ---- Set by the main scene

  FirstLoad* firstLoad = nullptr;
  PopupAge* age = nullptr;
  WorldCamera* worldCamera = nullptr;
  engine::Node* mainCamera = nullptr;
  engine::Node* fadeSprite = nullptr;
  // The parents of world effects and pickups, of touch effects and of cats.
  engine::Node* fxRoot = nullptr;
  engine::Node* fxTouchRoot = nullptr;
  engine::Node* customerEntityRoot = nullptr;
  EmployeeController* employeeController = nullptr;
  PropController* propController = nullptr;
  TrashController* trashController = nullptr;
  SpecialGuestController* specialGuestController = nullptr;
  StaffController* staffController = nullptr;

  // ---- Built at start-up. The pointers are shared ones so that this header need not know the classes.

  std::vector<std::shared_ptr<Table>> tables;
  std::shared_ptr<WatingSystem> watingSystem;
  std::shared_ptr<CustomerSpawner> customerSpawner;

 private:
  void Update() override;
  void FixedUpdate() override { worldTimer.Update(1); }

  engine::Routine InitializeGame();
  engine::Routine WaitForServer(std::function<bool()> done);
  engine::Routine PlayPrologue();
  void BuildTables();
  void InitializeManagers();
  void CheckNewDay();
  void StartTutorial();

  // Logs in with the stored method, or offers the buttons. After a failure the stored method, or the one that the
  // player tapped, is tried again after start-up's pause; a tapped one only once the title has told of the failure.
  engine::Routine ShowLoginButton(bool afterFailure = false);
  void LogInBy(std::string_view method);
  bool BeginLogin(std::string method);
  void LogInWithAccount();
  void LogIn(std::string_view accountId);
  void OnSuccessToLogin();
  void OnFailedToLogin();

  engine::Routine TimeUpdateRoutine();
  void OnApplicationPause(bool paused);
  void Resume();
  void OnHandleUpdateServerTime(const ResPacketResume& reply);

  void StartGame();
  engine::Routine SpawnCustomer();
  engine::Routine AutoSave();
  engine::Routine AutoSaveServer();
  engine::Routine AddHeartPerMin();

  void RegisterEvents();
  void OnEventSpawnCustomer(const std::string& option);
  void OnEnrollLoginBonus(const std::string& staffIndex);
  void OnOpenRatings();
  void OnUpdateTool();
  void OnPlayerReplaced();

  bool loginFinished = false;
  bool loginBtnLock = false;
  // The method of the login under way.
  std::string temp;
  engine::RoutineHandle serverTimeUpdate;
  engine::RoutineHandle flowerBedRoutine;
};
