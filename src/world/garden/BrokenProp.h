#pragma once

#include "world/garden/Repair.h"
#include "world/props/PropModel.h"

class PropMarker;

// A prop that stands in the garden from the start, broken. Once the garden is open a tap leads to its repair, and it
// sees that repair through whether or not the window stays open.
class BrokenProp : public PropModel {
 public:
  void UpdateModel() override;

  PropMarker* iconRoot = nullptr;

 protected:
  BrokenProp(const WorldPlan::Prop& place, Repair repair) : PropModel(place), repair(std::move(repair)) {}

  virtual void OnClick() = 0;

 private:
  void Awake() override;
  Routine CheckFinished();

  const Repair repair;
  RoutineHandle updateRoutine;
};

// One of the four flower pots.
class Pot final : public BrokenProp {
 public:
  Pot(const WorldPlan::Prop& place, int number) : BrokenProp(place, Repair::OfPot(number)), PotIndex(number) {}

  const int PotIndex;

 private:
  void OnClick() override;
};

// The garden's pool.
class WaterPool final : public BrokenProp {
 public:
  explicit WaterPool(const WorldPlan::Prop& place) : BrokenProp(place, Repair::OfPool()) {}

 private:
  void OnClick() override;
};
