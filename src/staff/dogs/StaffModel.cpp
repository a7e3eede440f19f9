#include "staff/dogs/StaffModel.h"

#include "data/PlayerDataManager.h"

namespace {

constexpr size_t kFirstWavingSprite = 0;

}  // namespace

void StaffModel::Awake() {
  DogEntity::Awake();
  node().sorting = Sorting{};
  SetActive(false);
}

void StaffModel::UpdateModel() {
  const StaffData* record = Player().GetStaff(dogId);
  SetActive(record && !record->IsInRest());
}

std::span<const Sprite> StaffModel::CurrentStateSequences() const {
  return standsStill ? LoopFrom(kFirstWavingSprite) : DogEntity::CurrentStateSequences();
}
