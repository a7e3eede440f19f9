/*
 * Alternates between looking for a heart and acting on what he saw. Two kinds of movement must not
 * run together: a stroll in its own routine while there is nothing to take, and Chase, which moves
 * him step by step or across areas until the target is gone or pressed. Taps below the limit only
 * make stars fly and do not slow him.
 */
#include "guests/Thief.h"

#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "ui/hud/GameUIManager.h"
#include "world/pickups/DroppedCurrency.h"

namespace {

// How near he must be to take a heart.
constexpr float kSight = 0.125f;
constexpr float kLookSeconds = 0.25f;
constexpr float kStrollSeconds = 3;

}  // namespace

void Thief::SetUp() {
  fxSteal = &AddEffect("fxSteal", 0.3f,
                       {.sprites = {"guest_puff"}, .burst = 7, .seconds = {0.4f, 0.6f}, .speed = {70, 130}, .drag = 2});
  AddShooEffect();
  specialGuest->OnEventCountMax.Connect(this, &Thief::OnEventCountMax);
}

Routine Thief::Stay() {
  Meet();
  RoutineHandle& stroll = specialGuest->strollRoutine;
  for (;;) {
    const Spawned<DroppedCurrency> target = DroppedCurrency::NereastDroppedCurrency(Position(), CurrencyType::Heart);
    // Settled before the short look; if the heart vanishes meanwhile, Chase finds an empty target
    // and takes no step.
    const bool found = static_cast<bool>(target);
    co_await WaitSeconds(kLookSeconds);
    specialGuest->SetState(ExtraState::Move);
    if (found) {
      stroll.Stop();
      co_await Chase(target);
    } else {
      // The stroll goes on between looks, so a new one starts only when none is running.
      if (!stroll.Running()) stroll = StartRoutine(specialGuest->Stroll(speed));
      co_await WaitSeconds(kStrollSeconds);
    }
  }
}

Routine Thief::Chase(Spawned<DroppedCurrency> target) {
  while (target && !target->pressed) {
    if (Utils::IsNearEnoughToTarget(node(), target->node(), kSight)) {
      crossing.Kill();
      Steal(*target);
    } else {
      UpdateMove(*target);
    }
    co_await WaitFixedStep();
  }
  crossing.Kill();
  specialGuest->ResetBound();
}

void Thief::UpdateMove(const DroppedCurrency& target) {
  // During a crossing the tween moves him, and a step from here would pull against it.
  if (moveLocked()) return;
  if (target.targetBound && target.targetBound != specialGuest->CurrentEntityBound) {
    crossing = CrossTo(*target.targetBound);
    return;
  }
  specialGuest->UpdateLook(target.Position());
  SetPosition(MoveTowards(Position(), target.Position(), speed * Time::kFixedStep));
}

void Thief::Steal(DroppedCurrency& heart) {
  specialGuest->SetState(ExtraState::Idle);
  heart.Steal();
  fxSteal->Play();
  GameUIManager::ShowHallAlert(Localized("local_22"));
}

void Thief::OnEventCountMax() {
  specialGuest->SpawnPassPoint();
  // Caught on his way to another area, he may not be in the one that he belongs to.
  for (const EntityBound* area : {&EntityBound::Main(), &EntityBound::Lab(), &EntityBound::Park(),
                                  &EntityBound::Park2(), &EntityBound::Beach()}) {
    if (!area->IsInBound(Position())) continue;
    // WalkOut decides by this whether to cross back to the hall, so it is set before Leave. The
    // first area in the list that holds him wins.
    specialGuest->CurrentEntityBound = area;
    break;
  }
  Leave();
  GamePlay().AddNumberOfKicks(1);
}
