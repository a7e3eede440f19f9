// Where the world's controllers meet: the events that the controller answers, and the seating of cats.

#include "core/GameMain.h"
#include "cats/Customer.h"
#include "cats/CustomerSpawner.h"
#include "cats/WatingSystem.h"
#include "core/GameEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "guests/SpecialGuestController.h"
#include "staff/dogs/PopupStaff.h"
#include "staff/dogs/StaffController.h"
#include "staff/rats/EmployeeController.h"
#include "ui/popup/PopupManager.h"
#include "world/WorldPlan.h"
#include "world/props/PropController.h"
#include "world/props/Table.h"
#include "world/trash/TrashController.h"

// Table ids count from 1, so table 1 is at index 0. The waiting system gets two callbacks: one
// asks whether a table is free, the other seats a cat. Both capture this object, which must
// outlive it.
void GameMain::BuildTables() {
  for (int id = 1; id <= WorldPlan::kTableCount; ++id) tables.push_back(std::make_shared<Table>(id));
  watingSystem = std::make_shared<WatingSystem>([this] { return IsCustomerEnterAble(); },
                                                [this](Customer& customer) { OnEnterCustomer(customer); });
}

// Called after InitializeManagers, because a spawn event needs customerSpawner, and before
// StartTutorial, which sends one.
void GameMain::RegisterEvents() {
  GameEventManager::Listen(WorldEvent::SPAWN_CUSTOMER, this, &GameMain::OnEventSpawnCustomer);
  GameEventManager::Listen(UIEvent::ENROLL_LOGIN_BONUS, this, &GameMain::OnEnrollLoginBonus);
  GameEventManager::Listen(UIEvent::OPEN_RATING, this, &GameMain::OnOpenRatings);
  GameEventManager::Listen(WorldEvent::UPDATE_TOOLS, this, &GameMain::OnUpdateTool);
}

// The player is another device's now, during play: what the world and the counters show is brought up to that.
void GameMain::OnPlayerReplaced() {
  // The flag is set only after the managers are built, so a replacement during start-up stops here
  // and does not reach controllers that are not set up.
  if (!initialized) return;
  // The card of one of the player's things was filled from the copy that is gone.
  if (PopupManager::IsOpened(Popup::Type::OrderDetail)) PopupManager::ClosePopup(Popup::Type::OrderDetail);
  propController->UpdateProps();
  staffController->UpdateStaffs();
  UpdateWaitingSystem();
  GameEventManager::Send(WorldEvent::UPDATE_SPAWNABLES);
  GameEventManager::Send(WorldEvent::UPDATE_ORDERABLES);
  // This also comes back to OnUpdateTool, which refreshes the waiting system's notice.
  GameEventManager::Send(WorldEvent::UPDATE_TOOLS);
  GameEventManager::Send(WorldEvent::UPDATE_SKIN);
  for (engine::Signal<>* changed :
       {&PlayerDataManager::OnUpdateCurrency, &PlayerDataManager::OnUpdatePassPoint,
        &PlayerDataManager::OnUpdateDecoration, &PlayerDataManager::OnUpdateTool, &PlayerDataManager::OnUpdateStaff}) {
    changed->Raise();
  }
  // These signals carry the new count, so they cannot join the loop above, whose pointers are to
  // signals without arguments.
  PlayerDataManager::OnUpdateDecorationCount.Raise(Player().DecorationCount());
  PlayerDataManager::OnUpdateToolCount.Raise(Player().ToolCount());
  PlayerDataManager::OnUpdateStaffCount.Raise(Player().StaffCount());
}

void GameMain::OnOpenRatings() { PopupManager::OpenPopup(Popup::Type::Ratings); }
void GameMain::OnUpdateTool() { watingSystem->UpdateNoti(); }

// The timed spawns pass an empty option, the tutorial passes "first". The spawner may return no
// cat, and then nothing is queued.
void GameMain::OnEventSpawnCustomer(const std::string& option) {
  if (Customer* customer = customerSpawner->SpawnCustomer(option)) watingSystem->Add(*customer);
}

void GameMain::OnEnrollLoginBonus(const std::string& staffIndex) {
  const Moment due = ServerDateTime().AddSeconds(Option("INTERVAL_PURCHASE_STAFF"));
  // The key must match the one that StartDueLoginBonuses builds: index "3" gives
  // "staff_login_bonus_3". It is written before the index is parsed, so an index that is not a
  // number still leaves its due time behind, but opens no popup.
  Preferences::SetString("staff_login_bonus_" + staffIndex, due.ToString());
  const std::optional<int> staff = ParseInt(staffIndex);
  if (!staff) return;
  // Filled before it opens, so that it comes up with the right staff member.
  PopupManager::Get<PopupStaff>().Init(*staff);
  PopupManager::OpenPopup(Popup::Type::Staff);
}

// Gathers the tables that are both unoccupied and usable, then draws one, so that each call may
// answer differently. The pointer stays owned by the tables list.
Table* GameMain::GetRandomTable() const {
  std::vector<Table*> free;
  for (const auto& table : tables) {
    if (!table->InUse && table->IsUseAble()) free.push_back(table.get());
  }
  return free.empty() ? nullptr : Random::Pick(free);
}

// Only asks whether there is a free table. The one drawn here is not reserved, and OnEnterCustomer
// draws again.
bool GameMain::IsCustomerEnterAble() const { return GetRandomTable() != nullptr; }

void GameMain::OnEnterCustomer(Customer& customer) {
  // With no table free the cat is left as it is, so callers should ask IsCustomerEnterAble first.
  if (Table* table = GetRandomTable()) customer.SetTable(*table);
}

void GameMain::CreateTool(Customer& customer) { employeeController->CreateTool(customer); }
void GameMain::OnCustomerExit(Customer& customer) { watingSystem->Exit(customer); }
void GameMain::DespawnCustomer(Customer& customer) { CustomerSpawner::Despawn(customer); }
// Returned by value, so a caller can go through the list while cats leave it. The copy does not
// keep the cats themselves alive.
std::vector<Customer*> GameMain::GetInClassCustomers() const { return watingSystem->inClassCustomerList; }
void GameMain::SpawnTrash(std::string_view where) { trashController->Spawn(where); }

void GameMain::UpdateWaitingSystem() {
  // There is no waiting system until BuildTables has run, and a call before that does nothing.
  if (watingSystem) watingSystem->UpdateSystem();
}

void GameMain::StartFlowerBedFever() {
  // Without this a second fever would run beside the first. Stopping it lets the boost begin again
  // from its start.
  flowerBedRoutine.Stop();
  flowerBedRoutine = StartRoutine(CustomerSpawner::StartFlowerBedSpawnBoost());
}

SpecialGuestModel* GameMain::GetSpecialGuestModel(std::string_view id) const {
  return specialGuestController->GetSpecialGuestModel(id);
}
