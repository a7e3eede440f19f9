#pragma once

#include "world/props/PropModel.h"

// Builds a prop for every decoration of the world plan, as children of its node named "prop_ID". It refreshes them all
// when the world is ready, and one whenever UPDATE_PROPS names it.
class PropController final : public Component {
 public:
  // With a sample player, which must outlive it, it is the display copy: plain props that wait for nothing and are
  // refreshed only by UpdateProps.
  explicit PropController(const PlayerData* displayData = nullptr) : displayData(displayData) {}

  void UpdateProps();
  // Throws std::out_of_range when no prop has that id.
  PropModel& Prop(const std::string& id) const { return *propDictionary.at(id); }

  bool isDisplay() const { return displayData != nullptr; }

  std::vector<PropModel*> propModels;

 private:
  void Awake() override;
  PropModel& AddProp(const WorldPlan::Prop& place);
  void Initialize();
  void OnEventUpdateProps(const std::string& id);

  const PlayerData* displayData;
  std::map<std::string, PropModel*> propDictionary;
};
