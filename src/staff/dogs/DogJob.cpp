/*
 * Drives a dog with one endless routine that alternates between strolling and chasing a target.
 * Subclasses supply the decisions through FindTarget, KeepsTarget, ActOnTarget and FollowUp, while
 * this code does the moving. Each enabling clears the target, picks a starting spot and starts the
 * routine anew.
 */
#include "staff/dogs/DogJob.h"

#include "core/GameMain.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "staff/dogs/StaffModel.h"

namespace {

constexpr float kSight = 0.3f;
constexpr float kStrollPace = 0.5f;
constexpr float kLongestSearchPause = 1;
// The middle of the hall, clear of the furniture along its walls.
constexpr Rect kHallSpots{{-5, -5.7f}, {5, 0.3f}};

}  // namespace

void DogJob::Awake() {
  // The job looks for its StaffModel on its own node, so the body must be there before the job is
  // added.
  staff = node().Get<StaffModel>();
  staff->speed = habits.speed;

  Node& overhead = node().AddChild("emote", StaffModel::kOverhead);
  overhead.sorting = Sorting{Layer::FX};
  emote = &overhead.Add<ParticleSystem>(ParticleSystem::Settings{
      .sprites = {habits.emote},
      .burst = 2,
      .area = {40, 0},
      .seconds = {0.6f, 0.9f},
      .speed = {50, 110},
      .degrees = {50, 130},
      .scale = {0.5f, 0.7f},
      .drag = 1,
      .playOnEnable = false,
  });
}

void DogJob::OnEnable() {
  target = {};
  SetPosition(StartingSpot());
  StartRoutine(UpdateState());
}

StaffData& DogJob::staffData() const { return *Player().GetStaff(staff->dogId); }

const EntityBound& DogJob::Home() const { return EntityBound::Find(habits.home); }

Vec2 DogJob::StartingSpot() const {
  // Every home but the main bound gives a random point of its own; the main one uses the narrower
  // hall rectangle.
  if (&Home() != &EntityBound::Main()) return Home().Random();
  return {Random::Range(kHallSpots.min.x, kHallSpots.max.x), Random::Range(kHallSpots.min.y, kHallSpots.max.y)};
}

Routine DogJob::UpdateState() {
  while (!GameMain::initialized) co_await NextFrame();
  for (;;) {
    if (target && !KeepsTarget()) target = {};
    if (!target) {
      // The stroll is a routine of its own and goes on during the search pauses, so it is started
      // only when none is running.
      if (!staff->strollRoutine.Running()) {
        staff->strollRoutine = StartRoutine(staff->Stroll(habits.speed * kStrollPace, &Home()));
      }
      target = FindTarget();
      // A target just found also waits out this pause, up to a second, and is then checked again
      // before the first step.
      co_await WaitSeconds(Random::Range(0.f, kLongestSearchPause));
      continue;
    }

    // Stopped before the chase, or two routines would move the same dog.
    staff->strollRoutine.Stop();
    if (Utils::IsNearEnoughToTarget(node(), target->node(), kSight)) {
      ActOnTarget();
      Emote();
      co_await FollowUp();
    } else {
      MoveToTarget();
    }
    co_await WaitFixedStep();
  }
}

void DogJob::MoveToTarget() {
  const Vec2 goal = target->Position();
  // Paired with the fixed-step wait in UpdateState: at speed 1.2 the dog covers 1.2 units in a
  // second of steps.
  SetPosition(MoveTowards(Position(), goal, habits.speed * Time::kFixedStep));
  staff->UpdateLook(goal);
}

Routine DogJob::FollowUp() {
  // An override that keeps the target makes the dog act on it again in the next pass.
  target = {};
  co_return;
}
