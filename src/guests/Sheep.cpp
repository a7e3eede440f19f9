/*
 * Turns taps into customers: every counted tap sends three spawn events, spread over the next ten
 * seconds. The tap that reaches the limit raises OnEventCountMax instead of OnEventCount, so both
 * handlers call CallCats, and with a limit of 5 one visit can send for 15 cats.
 */
#include "guests/Sheep.h"

#include "core/GameEventManager.h"
#include "core/SoundManager.h"
#include "ui/hud/GameUIManager.h"

namespace {

// One cat comes in each window.
constexpr float kCallWindowStarts[] = {1, 4, 7};
// Counted from the tap, the windows run from 1 to 4, 4 to 7 and 7 to 10 seconds, so they meet
// without overlapping.
constexpr float kCallWindowSeconds = 3;

}  // namespace

void Sheep::SetUp() {
  fxSheep = &AddEffect("fxSheep", 1.5f,
                       {.sprites = {"guest_note", "guest_note", "guest_bell"},
                        .burst = 5,
                        .area = {50, 20},
                        .seconds = {0.9f, 1.3f},
                        .speed = {120, 220},
                        .degrees = {70, 170},
                        .spin = {-40, 40},
                        .drag = 1.2f});
  specialGuest->OnEventCount.Connect(this, &Sheep::OnEventCount);
  specialGuest->OnEventCountMax.Connect(this, &Sheep::OnEventCountMax);
}

// Ends at once: she only stands there, and taps reach her through the signals.
Routine Sheep::Stay() {
  specialGuest->UpdateLook(EntityBound::Main().Center());
  specialGuest->SetState(ExtraState::Idle);
  co_return;
}

// Tweens, since the cats come even if she has gone by then.
void Sheep::CallCats() {
  SoundManager::PlaySFX("ui_positive");
  for (const float start : kCallWindowStarts) {
    tween::After(*this, Random::Range(start, start + kCallWindowSeconds),
                 [] { GameEventManager::Send(WorldEvent::SPAWN_CUSTOMER, "sheep"); });
  }
}

void Sheep::OnEventCount() {
  fxSheep->Play();
  GameUIManager::ShowAlert(Localized("local_23"));
  CallCats();
  Meet();
}

void Sheep::OnEventCountMax() {
  specialGuest->SpawnPassPoint();
  CallCats();
  fxSheep->Stop();
  LeaveForGood();
}
