#pragma once

#include "core/Prelude.h"

class Trash;

// Litters the hall and the lab now and then, once the player has enough paw prints, and keeps count of the pieces.
// Trash is not saved.
class TrashController final : public Component {
 public:
  static constexpr int MAX_TRASH_COUNT = 30;

  // Adds a piece in the bound of that key; without one, in the hall or the lab.
  void Spawn(std::string_view where = {});

  // Too dirty for a cat to stay.
  static bool isDirty() { return std::ssize(trashesOnField) > kMostThatCatsBear; }
  // None on a clean floor. Hold it by Spawned<Trash>.
  static Trash* GetNereast(Vec2 position);
  // Removes every piece and pays for it at once.
  static void CleanAll();

  // In the order in which they appeared.
  static inline std::vector<Trash*> trashesOnField;

 private:
  static constexpr int kMostThatCatsBear = 24;

  void Awake() override;
  Routine SpawnRoutine();

  float intervalMin = 45;
  float intervalMax = 60;
};
