/*
 * Runs a fishing timer that is kept in the game data as a finishing time, so it needs no running
 * routine to advance. A tap opens the popup once that time is past and otherwise tells how long is
 * left, while a loop in Stay checks every second whether to show the bubble.
 */
#include "guests/fishing/Penguin.h"

#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr int kMostShown = 999;

TimeSpan TimeLeft() { return GameMain::TimeUntil(GamePlay().penguinFishingFinishTimeStr); }

std::string WaitText(TimeSpan left) {
  const auto shown = [](double number) { return N0(std::clamp<int64_t>(std::llround(number), 0, kMostShown)); };
  // With 45 minutes left the text gets one number, 45, and 90 seconds round up to 2; 2 hours and 5
  // minutes give two numbers. Exactly one hour still shows as 60 minutes.
  if (left.TotalHours() > 1) return Localized("wait_for_fishing_2", shown(left.Hours()), shown(left.Minutes()));
  return Localized("wait_for_fishing", shown(left.TotalMinutes()));
}

void StartFirstHaul() {
  if (GamePlay().penguinFishingFinishTimeStr.empty()) Penguin::StartNextHaul();
}

}  // namespace

void Penguin::StartNextHaul() {
  GamePlay().penguinFishingFinishTimeStr = GameMain::ServerDateTime().AddSeconds(Option("FISHING_INTERVAL"));
}

bool Penguin::FishingFinished() { return TimeLeft() < TimeSpan(); }

void Penguin::SetUp() {
  AddBubble("item_09");
  rod = &node().AddChild<SpriteRenderer>("rod");
  specialGuest->OnUpdateEntity.Connect(this, &Penguin::OnUpdateEntity);
  specialGuest->OnEventMouseDown.Connect(this, [] {
    FishingFinished() ? PopupManager::OpenPopup(Popup::Type::Penguin) : GameUIManager::ShowAlert(WaitText(TimeLeft()));
  });
}

Routine Penguin::WalkIn() {
  StartFirstHaul();
  Meet();
  co_await CrossTo(EntityBound::Beach());
  co_await WalkTo(RestoreSpot());
}

Routine Penguin::Stay() {
  // Repeated from WalkIn, which a restored guest skips. Such a guest also still has the main area
  // that Visit set, hence the next line.
  StartFirstHaul();
  specialGuest->CurrentEntityBound = &EntityBound::Beach();
  specialGuest->spriteModel->flipX = false;
  specialGuest->SetState(ExtraState::Idle);
  co_await UpdateFishingState();
}

Routine Penguin::UpdateFishingState() {
  for (;;) {
    ShowBubble(FishingFinished());
    co_await WaitSeconds(1);
  }
}

void Penguin::OnUpdateEntity() {
  const bool fishing = specialGuest->State == ExtraState::Idle;
  // The rod follows the figure's frame while he is idle; in other states an empty sprite hides it.
  rod->sprite = fishing ? Sprite::Find(fmt::format("guest_rod_{}", specialGuest->Frame())) : Sprite();
}
