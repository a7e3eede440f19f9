// The start of the game proper, and the timed routines that drive it from then on.

#include "core/GameMain.h"
#include "cats/WatingSystem.h"
#include "core/GameConfiguration.h"
#include "core/GameEventManager.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "ui/hud/CurrencyEffects.h"
#include "ui/hud/GameUIManager.h"
#include "ui/widgets/NotificationView.h"
#include "world/facilities/CatnipCharges.h"
#include "world/pickups/DroppedCurrency.h"

namespace {

constexpr float kMostCatchUpCats = 6;
constexpr float kCatchUpGapSeconds = 0.2f;
constexpr float kLeastServerSaveSeconds = 120;
constexpr int kLoginBonusCount = 12;

// Ends the waits that OnEnrollLoginBonus wrote to the device, under keys for staff 0 to 11. A key
// without a readable moment, or with one still to come, is passed over until the next start.
void StartDueLoginBonuses() {
  for (int staff = 0; staff < kLoginBonusCount; ++staff) {
    const std::string key = Format("staff_login_bonus_{0}", staff);
    const Moment due = Moment::Parse(Preferences::GetString(key));
    if (!due || GameMain::ServerDateTime() <= *due) continue;
    // Cleared before the dialogue is sent, so that one enrolment is answered only once.
    Preferences::SetString(key, {});
    GameEventManager::Send(DialogueEvent::START_DIALOGUE, Format("staff_bonus_{0}", staff));
  }
}

// Older saves may hold levels of this dog that no longer exist. They are paid back.
void RefundRetiredStaffLevels() {
  constexpr int kDog = 6;
  constexpr int kTopLevel = 2;
  constexpr int64_t kHeartsPerLevel = 5'000'000;
  // The body runs before the level drops: a dog at level 4 pays back 20,000,000 and then
  // 15,000,000 hearts, and stays at level 2. As the stored level itself is lowered, a second run
  // finds nothing to refund.
  for (StaffData* dog = Player().GetStaff(kDog); dog && dog->level > kTopLevel; --dog->level) {
    Player().AddCurrency(CurrencyType::Heart, kHeartsPerLevel * dog->level);
  }
}

void AnnounceNewVersion() {
  // Only a lower stored number brings the notice, so a return to an older build shows none.
  if (Preferences::GetInt("last_version") >= GameConfiguration::AppVersion) return;
  NotificationView::Show("notice");
  Preferences::SetInt("last_version", GameConfiguration::AppVersion);
}

// One cat for every longest interval that the player was away, or part of one.
int CatchUpCats() {
  const auto away = static_cast<float>(PlayerDataManager::SessionInterval.TotalSeconds());
  if (away <= 0) return 0;
  // Capped before it is rounded up, so that a long absence cannot flood the queue. If the longest
  // interval were 30 seconds, 70 seconds away would give 2.33 and so 3 cats, and an hour would
  // give 6.
  return static_cast<int>(std::ceil(std::clamp(away / Option("CUSTOMER_SPAWN_INTERVAL_MAX"), 0.f, kMostCatchUpCats)));
}

void PayHeartIncome() {
  const int64_t hearts = Player().HeartAcq();
  if (hearts <= 0) return;
  Player().AddCurrency(CurrencyType::Heart, hearts);
  if (Hud().CurrencyCanvas->Enabled()) CurrencyTextUIEffect::Show(hearts, Hud().heartUITarget->WorldPosition());
}

}  // namespace

// InitializeGame calls this directly when the tutorial is finished, else once at the tutorial's
// end. It must run only once, because each call would start another set of endless routines.
void GameMain::StartGame() {
  StartRoutine(SpawnCustomer());
  Save();
  StartRoutine(AutoSave());
  StartRoutine(AutoSaveServer());
  StartRoutine(AddHeartPerMin());
  DroppedCurrency::RestoreField();
  DroppedCurrency::isEalrySpawn = false;

  if (Player().GetPaymentData().CanPurchaseDailyJewel() && GamePlay().tutorialFinished) {
    NotificationView::Show("shop");
    NotificationView::Show("free_jewel");
  }
  StartDueLoginBonuses();
  RefundRetiredStaffLevels();
  Hud().CheckPost();
  AnnounceNewVersion();
}

Routine GameMain::SpawnCustomer() {
  // The count is taken once. The loop ends early when the queue takes no more, and the cats left
  // over are dropped.
  for (int left = CatchUpCats(); left > 0 && watingSystem->IsAutoSpawnAble(); --left) {
    OnEventSpawnCustomer({});
    co_await WaitRealSeconds(kCatchUpGapSeconds);
  }
  // The wait comes first, so regular cats start a full interval after the last catch-up cat. A
  // turn that finds the queue full lapses.
  for (;;) {
    co_await WaitRealSeconds(
        Random::Range(Option("CUSTOMER_SPAWN_INTERVAL_MIN"), Option("CUSTOMER_SPAWN_INTERVAL_MAX")));
    if (watingSystem->IsAutoSpawnAble()) OnEventSpawnCustomer({});
  }
}

void GameMain::Save(bool requestToServer) {
  if (GamePlay().tutorialFinished) Player().Save(requestToServer);
}

Routine GameMain::AutoSave() {
  for (;;) {
    co_await WaitRealSeconds(1);
    // Counted before saving, so that the save holds the second that has just passed.
    GamePlay().AddPlaySecond();
    Save();
  }
}

Routine GameMain::AutoSaveServer() {
  // Keeps a small or zero option from flooding the server: 30 becomes 120, while 300 stays. It is
  // read once, so a later change does not reach the running loop.
  const float interval = std::max(Option("SERVER_SAVE_INTERVAL"), kLeastServerSaveSeconds);
  for (;;) {
    co_await WaitSeconds(interval);
    Save(true);
  }
}

Routine GameMain::AddHeartPerMin() {
  if (GamePlay().catnipBoostTimeStr.empty()) CatnipCharges::Fill();
  for (;;) {
    // Checked ahead of the wait, so that a refill already due is announced at the start and not a
    // minute later.
    if (CatnipCharges::RefillIfDue()) NotificationView::Show("catnip_boost");
    co_await WaitRealSeconds(60);
    GamePlay().AddDailyPlayTime(1);
    PayHeartIncome();
  }
}
