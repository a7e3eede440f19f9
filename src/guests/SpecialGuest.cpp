/*
 * Runs a visit as a chain of coroutines that starts when the node is enabled: Visit brings the
 * guest in, turns taps on and hands over to the guest's own Stay. Leave cuts that chain wherever
 * it stands and starts WalkOut, whose last act is to send INACTIVATE_SPECIAL_GUEST; the controller
 * answers by hiding the node. A running step can be cut only through the handles visit, walk and
 * pause and the model's strollRoutine, so movement added here has to be kept in one of them.
 */
#include "guests/SpecialGuest.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "guests/SpecialGuestController.h"
#include "world/characters/TapBubble.h"

namespace {

constexpr Vec2 kArrivalPoint{0, 8};
constexpr Vec2 kDeparturePoint = GameMain::doorPoint + Vec2{0, 3};
// Both points are in sight, so a guest fades in and out.
constexpr float kFadeSeconds = 0.5f;
constexpr float kPauseSeconds = 1;
constexpr Vec2 kBubbleOffset{0, 2.45f};

}  // namespace

void SpecialGuest::Awake() {
  // SetUp connects to the model's signals, so the pointer has to be there first.
  specialGuest = node().Get<SpecialGuestModel>();
  SetUp();
}

void SpecialGuest::OnEnable() { visit = StartRoutine(Visit()); }
void SpecialGuest::OnDisable() { StopMoving(); }

Routine SpecialGuest::Visit() {
  specialGuest->SetTappable(false);
  specialGuest->SetState(ExtraState::Move);
  specialGuest->CurrentEntityBound = &EntityBound::Main();
  // A restored guest skips WalkIn as well, so whatever a guest cannot do without has to happen in
  // Stay too.
  if (specialGuest->skipEnterTween) {
    SetPosition(RestoreSpot());
    // The rest of the world is still starting.
    co_await NextFrame();
  } else {
    SetPosition(kArrivalPoint);
    node().alpha = 0;
    tween::Fade(node(), 1, kFadeSeconds);
    co_await WalkTo(GameMain::doorPoint);
    co_await WalkIn();
  }
  specialGuest->SetTappable(true);
  co_await Stay();
}

Routine SpecialGuest::WalkTo(Vec2 point) {
  specialGuest->SetState(ExtraState::Move);
  specialGuest->UpdateLook(point);
  walk = Entity::MoveTo(node(), Position(), point, speed);
  co_await walk;
}

Tween SpecialGuest::CrossTo(const EntityBound& area) {
  specialGuest->SetState(ExtraState::Move);
  return walk = specialGuest->MoveBound(*specialGuest->CurrentEntityBound, area, speed);
}

Routine SpecialGuest::Patrol(const EntityBound* strip) {
  for (;;) {
    co_await WalkTo(specialGuest->NextPatrolPoint(*strip));
    specialGuest->SetState(ExtraState::Idle);
    co_await Entity::PatrolRest();
  }
}

bool SpecialGuest::Meet() {
  if (!PlayerDataManager::LogFirstTime(meetingKey)) return false;
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, meetingKey);
  return true;
}

void SpecialGuest::Pause() {
  // Taps at 0 and 0.6 seconds let the guest move again at 1.6; without the kill, the first timer
  // would end the second pause at 1.
  pause.Kill();
  specialGuest->SetState(ExtraState::Idle);
  pause = tween::After(*this, kPauseSeconds, [this] { specialGuest->SetState(ExtraState::Move); });
}

void SpecialGuest::StopMoving() {
  visit.Stop();
  specialGuest->strollRoutine.Stop();
  walk.Kill();
  pause.Kill();
}

void SpecialGuest::Leave() {
  StopMoving();
  specialGuest->SetTappable(false);
  ShowBubble(false);
  StartRoutine(WalkOut());
}

void SpecialGuest::LeaveForGood() {
  // InactivateSpecial does both steps again at the end of the walk, so the time away finally
  // counts from there.
  Player().RemoveSpawnedGuest(specialGuest->extraId);
  SpecialGuestController::ScheduleReturn(specialGuest->Key());
  Leave();
}

Routine SpecialGuest::WalkOut() {
  if (specialGuest->CurrentEntityBound != &EntityBound::Main()) co_await CrossTo(EntityBound::Main());
  co_await WalkTo(GameMain::doorPoint);
  // From the door it is 3 units: at a speed of 1.25 that takes 2.4 seconds, so the fade starts
  // after 1.9 and ends together with the walk.
  const float secondsLeft = Distance(Position(), kDeparturePoint) / speed;
  const Tween fade = tween::Fade(node(), 0, kFadeSeconds).SetDelay(secondsLeft - kFadeSeconds);
  co_await WalkTo(kDeparturePoint);
  fade.Kill();
  GameEventManager::Send(WorldEvent::INACTIVATE_SPECIAL_GUEST, specialGuest->Key());
}

void SpecialGuest::AddBubble(Sprite icon) {
  bubbleTransform = &AddTapBubble(node(), "bubbleTransform", kBubbleOffset, icon);
  bubbleTransform->SetActive(false);
}

void SpecialGuest::ShowBubble(bool shown) {
  // Guests without a bubble come through here too, since Leave hides it for all of them. An
  // unchanged state returns early, so a caller may ask every second without replaying the pop.
  if (!bubbleTransform || bubbleTransform->ActiveSelf() == shown) return;
  bubbleTransform->SetActive(shown);
  if (shown) tween::PopIn(*bubbleTransform, 0.3f);
}

ParticleSystem& SpecialGuest::AddEffect(std::string name, float height, ParticleSystem::Settings settings) {
  Node& effect = node().AddChild(std::move(name), Vec2{0, height});
  effect.sorting = Sorting{Layer::FX};
  settings.playOnEnable = false;
  return effect.Add<ParticleSystem>(std::move(settings));
}

void SpecialGuest::AddShooEffect() {
  ParticleSystem& stars = AddEffect("fxShoo", 1.6f,
                                    {.sprites = {"guest_star", "guest_star", "guest_sweat"},
                                     .burst = 6,
                                     .seconds = {0.4f, 0.6f},
                                     .speed = {170, 260},
                                     .degrees = {0, 180},
                                     .spin = {-200, 200},
                                     .gravity = {0, -420}});
  specialGuest->OnEventMouseDown.Connect(this, [&stars] {
    SoundManager::PlaySFX("ui_button_common");
    stars.Play();
  });
}
