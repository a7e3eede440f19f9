/*
 * Drops litter on the floor at random intervals, and finds or clears the pieces that lie there.
 * Awake waits for the game's initialization, then starts a routine that holds back until the
 * footprint threshold is met and from then on spawns in an endless loop. The static list
 * trashesOnField is what limits, searches and clean-ups share.
 */
#include "world/trash/TrashController.h"

#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "world/EntityBound.h"
#include "world/WorldPlan.h"
#include "world/trash/Trash.h"

namespace {

constexpr int kMostDraws = 20;
// Of a seat with a cat on it.
constexpr float kLeastCoverHeight = 1.9f;

bool IsBehindFurniture(Vec2 point) {
  return std::ranges::any_of(WorldPlan::Get().props, [point](const WorldPlan::Prop& prop) {
    const float height = std::max(prop.size.y, kLeastCoverHeight);
    return !prop.flat && Rect::Around(prop.position + Vec2{0, height / 2}, {prop.size.x, height}).Contains(point);
  });
}

// Pieces that nobody can see would pile up until the cats left, with nothing to show why.
Vec2 OpenFloor(const EntityBound& bound) {
  Vec2 point = bound.Random();
  // The first point counts as a draw, so at most 20 are made. The twentieth is taken even if
  // covered, which ends the loop where furniture fills the bound.
  for (int draws = 1; draws < kMostDraws && IsBehindFurniture(point); ++draws) point = bound.Random();
  return point;
}

}  // namespace

void TrashController::Awake() {
  GameMain::OnGameInitialized.Connect(this, [this] { StartRoutine(SpawnRoutine()); });
}

Routine TrashController::SpawnRoutine() {
  co_await WaitUntil([] { return Option("MIN_FOOT_TRASH_SPAWN") <= static_cast<float>(Player().FootPrint()); });
  for (;;) {
    co_await WaitRealSeconds(Random::Range(intervalMin, intervalMax));
    Spawn();
  }
}

void TrashController::Spawn(std::string_view where) {
  if (std::ssize(trashesOnField) >= MAX_TRASH_COUNT) return;
  if (where.empty()) where = Random::Value() > 0.5f ? "main" : "lab";
  const EntityBound& bound = EntityBound::Find(where);
  CorePool().Spawn<Trash>("Trash", node(), OpenFloor(bound)).Litter(bound);
}

Trash* TrashController::GetNereast(Vec2 position) {
  const auto nearest = std::ranges::min_element(
      trashesOnField, {}, [position](const Trash* trash) { return Distance(trash->Position(), position); });
  return nearest == trashesOnField.end() ? nullptr : *nearest;
}

void TrashController::CleanAll() {
  // The list is emptied before the first removal, so a piece that takes itself off it cannot upset
  // this loop.
  for (Trash* trash : std::exchange(trashesOnField, {})) trash->ExecuteRemove();
}
