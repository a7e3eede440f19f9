/*
 * Keeps the timetable of the guests. Awake builds all eight hidden; once the game is initialized,
 * Initialize first puts back those saved as present and then starts a loop that, after the
 * tutorial, asks IsDue about each hidden guest every five seconds. Activating a node starts the
 * visit, and the guest's closing event leads to InactivateSpecial, which stores the next time and
 * hides the guest. The times in Preferences link one visit to the next, also across restarts.
 */
#include "guests/SpecialGuestController.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "engine/storage/Preferences.h"
#include "guests/Cucumber.h"
#include "guests/Sheep.h"
#include "guests/Sponsor.h"
#include "guests/Thief.h"
#include "guests/fishing/Penguin.h"
#include "guests/market/CowWoman.h"
#include "guests/quiz/MathMan.h"
#include "guests/sales/SalesPerson.h"

namespace {

constexpr float kCheckSeconds = 5;
constexpr std::string_view kCowWoman = "7";
constexpr std::string_view kPenguin = "8";
// The tap limit of a guest that no number of taps sends away.
constexpr int kNoLimit = 0;

// Despite its name, the entry holds the moment of the next visit, not a length of time. Guest "5"
// uses remained_time_special_5.
std::string VisitKey(std::string_view key) { return fmt::format("remained_time_special_{}", key); }
std::string FirstVisitOption(std::string_view key) { return fmt::format("MIN_PLAY_TIME_FIRST_SPAWN_SPECIAL_{}", key); }

const CustomerSpecData* RowOf(std::string_view key) {
  return SpecDataManager::GetCustomerSpecData(fmt::format("special_{}", key));
}

// IsDue uses the row without a null check of its own, so it has to ask here first.
bool HasBalanceData(std::string_view key) { return RowOf(key) && HasOption(FirstVisitOption(key)); }

DateTime GetDefaultRemainedTime(std::string_view key, DateTime now) {
  return now.AddSeconds(Option(FirstVisitOption(key)));
}

DateTime GetRespawnInterval(std::string_view key, DateTime now) {
  if (key == kCowWoman || key == kPenguin) throw std::invalid_argument("undefined case");
  return now.AddSeconds(RowOrZeros(RowOf(key)).spawn_interval);
}

bool IsAreaLocked(std::string_view key) {
  return (key == kCowWoman && !Player().GardenUnlocked()) || (key == kPenguin && !Player().BeachUnlocked());
}

// The first time that a guest is asked about, its wait for the first visit begins.
bool IsDue(std::string_view key) {
  if (!HasBalanceData(key)) return false;
  const DateTime now = GameMain::ServerDateTime();
  if (SpecialGuestController::NextVisit(key).empty()) {
    Preferences::SetString(VisitKey(key), GetDefaultRemainedTime(key, now).ToString());
  }
  // The time was filled in just above if it was empty, so it can be read here. With a first wait
  // of 60 seconds, a guest first asked about at 0 is not due then, but at the first check after
  // 60, provided that FootPrint has reached min_foot.
  return now > *SpecialGuestController::NextVisit(key) && Player().FootPrint() >= RowOf(key)->min_foot;
}

}  // namespace

template <class Behaviour>
void SpecialGuestController::AddGuest(std::string name, std::string key, int countMax) {
  Node& guest = node().AddChild(std::move(name));
  guest.SetActive(false);
  // The behaviour's Awake looks for the model on the node, so the model is added first.
  specialGuestModels.push_back(&guest.Add<SpecialGuestModel>(std::move(key), countMax));
  guest.Add<Behaviour>();
}

void SpecialGuestController::Awake() {
  AddGuest<Sponsor>("Sponsor", "1", 10);
  AddGuest<SalesPerson>("SalesPerson", "2", kNoLimit);
  AddGuest<Cucumber>("Cucumber", "3", 8);
  AddGuest<Thief>("Thief", "4", 8);
  AddGuest<Sheep>("Sheep", "5", 5);
  AddGuest<MathMan>("MathMan", "6", kNoLimit);
  AddGuest<CowWoman>("CowWoman", "7", kNoLimit);
  AddGuest<Penguin>("Penguin", "8", kNoLimit);
  GameMain::OnGameInitialized.Connect(this, &SpecialGuestController::Initialize);
}

void SpecialGuestController::Initialize() {
  GameEventManager::Listen(WorldEvent::INACTIVATE_SPECIAL_GUEST, this, &SpecialGuestController::InactivateSpecial);
  GameEventManager::Listen(WorldEvent::UPDATE_SPECIAL_GUESTS, this, [this](const std::string& key) {
    if (SpecialGuestModel* guest = GetSpecialGuestModel(key)) guest->UpdateModel();
  });

  // A copy, since activating a guest can add to the saved list while the loop runs.
  for (const std::vector<int> present = Player().GetSpawnedGusetId(); const int number : present) {
    const std::string key = std::to_string(number);
    if (GetSpecialGuestModel(key) && HasBalanceData(key)) ActivateSpecial(key, true);
  }
  StartRoutine(CheckActivateSpecial());
}

Routine SpecialGuestController::CheckActivateSpecial() {
  co_await WaitUntil([] { return GamePlay().tutorialFinished; });
  for (;;) {
    for (const SpecialGuestModel* guest : specialGuestModels) {
      if (!guest->node().ActiveSelf() && IsDue(guest->Key())) ActivateSpecial(guest->Key(), false);
    }
    co_await WaitRealSeconds(kCheckSeconds);
  }
}

void SpecialGuestController::ActivateSpecial(std::string_view id, bool skipTween) {
  SpecialGuestModel* guest = GetSpecialGuestModel(id);
  if (!guest) throw std::out_of_range(fmt::format("no guest has the key \"{}\"", id));
  // The guest stays hidden and due, so the loop tries again every five seconds until the area
  // opens.
  if (IsAreaLocked(id)) return;
  // Enabling the node starts Visit, which reads this flag, so it has to be set before.
  guest->skipEnterTween = skipTween;
  guest->SetActive(true);
}

void SpecialGuestController::InactivateSpecial(const std::string& id) {
  SpecialGuestModel* guest = GetSpecialGuestModel(id);
  if (!guest) return;
  // For a guest that came because it was due, the old time has passed, and without a new one the
  // next check would bring it straight back.
  ScheduleReturn(id);
  guest->Hide();
}

SpecialGuestModel* SpecialGuestController::GetSpecialGuestModel(std::string_view id) const {
  const auto found = std::ranges::find(specialGuestModels, id, &SpecialGuestModel::Key);
  return found == specialGuestModels.end() ? nullptr : *found;
}

Moment SpecialGuestController::NextVisit(std::string_view key) {
  return Moment::Parse(Preferences::GetString(VisitKey(key)));
}

void SpecialGuestController::ScheduleReturn(std::string_view key) {
  Preferences::SetString(VisitKey(key), GetRespawnInterval(key, GameMain::ServerDateTime()).ToString());
}
