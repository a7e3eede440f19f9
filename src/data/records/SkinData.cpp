/*
 * Reaches the separate members of each skin type through one lookup, and sums the effects of the
 * owned skins. The totals are not part of the JSON, so they stay 0 after a load until
 * UpdateSkinStat() runs.
 */
#include "data/records/SkinData.h"

#include "data/spec/SpecDataManager.h"

namespace {

template <class T>
T* OfType(eSkinType type, const std::array<T*, kSkinTypes.size()>& members) {
  // The place in kSkinTypes picks the pointer, so both lists below must keep that order. A new
  // type needs a member in each, or its place is null and UpdateSkinStat() dereferences it.
  const auto found = std::ranges::find(kSkinTypes, type);
  return found == kSkinTypes.end() ? nullptr : members[found - kSkinTypes.begin()];
}

}  // namespace

int* SkinData::Worn(eSkinType type) {
  return OfType<int>(type,
                     {&catSkinIndex, &dogSkinIndex, &extraSkinIndex, &cat2SkinIndex, &cat3SkinIndex, &cat4SkinIndex});
}

std::vector<int>* SkinData::Owned(eSkinType type) {
  return OfType<std::vector<int>>(type, {&catSkinInventory, &dogSkinInventory, &extraSkinInventory, &cat2SkinInventory,
                                         &cat3SkinInventory, &cat4SkinInventory});
}

void SkinData::AddSkinData(eSkinType type, int index) {
  // A skin already owned is not added again, so its effects count once.
  if (auto* owned = Owned(type); owned && std::ranges::count(*owned, index) == 0) owned->push_back(index);
  UpdateSkinStat();
}

void SkinData::UpdateSkinStat() {
  // Starting from zero lets this run any number of times without doubling the sums.
  totals_ = {};
  for (const eSkinType type : kSkinTypes) {
    for (const int index : *Owned(type)) {
      const SkinSpecData& row = RowOrZeros(SpecDataManager::GetSkinSpec(type, index));
      totals_.heartPerMin += row.heart_per_min;
      totals_.heartIncrease += row.heart_increase;
      totals_.footIncrease += row.foot_increase;
      totals_.capacity += row.capacity;
      totals_.capacityClam += row.capacity_clam;
      totals_.increaseEfficiency += row.increase_efficiency;
    }
  }
}
