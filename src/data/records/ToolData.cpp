/*
 * Works out a toy's price and income from its balance row and level, and turns experience into
 * levels.
 */
#include "data/records/ToolData.h"

#include "data/Counting.h"
#include "data/spec/SpecDataManager.h"

const ToolSpecData& ToolData::Spec() const { return RowOrZeros(SpecDataManager::GetToolSpec(id)); }

int64_t ToolData::NeedHeart() const { return int64_t{Spec().need_heart_up} * (level + 1); }
int64_t ToolData::Income() const { return Spec().income + int64_t{Spec().income_up} * level; }

void ToolData::AddExp() { CountOn(exp); }

void ToolData::LevelUp() {
  // This comes before the level changes, since NeedExp() depends on it: at level 2, 160 points
  // leave 10.
  exp -= NeedExp();
  level = std::clamp(level + 1, 0, MAX_LEVEL);
}
