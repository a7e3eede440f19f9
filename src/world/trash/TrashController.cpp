#include "world/trash/TrashController.h"

#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "world/EntityBound.h"
#include "world/trash/Trash.h"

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
  CorePool().Spawn<Trash>("Trash", node(), bound.Random()).Litter(bound);
}

Trash* TrashController::GetNereast(Vec2 position) {
  const auto nearest = std::ranges::min_element(
      trashesOnField, {}, [position](const Trash* trash) { return Distance(trash->Position(), position); });
  return nearest == trashesOnField.end() ? nullptr : *nearest;
}

void TrashController::CleanAll() {
  for (Trash* trash : std::exchange(trashesOnField, {})) trash->ExecuteRemove();
}
