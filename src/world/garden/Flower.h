#pragma once

#include "world/garden/Plant.h"
#include "world/props/PropModel.h"

class PropMarker;
class WateringEffect;

// The plant in one pot, as it stands in the garden. It shows its countdown or what it waits for, and a tap does the
// next thing: water it, pick it, hurry it or replant it. A plant of level L bears item L.
class Flower final : public PropModel {
 public:
  Flower(const WorldPlan::Prop& place, int pot) : PropModel(place), PotIndex(pot), plant(pot) {}

  void UpdateModel() override;

  const int PotIndex;
  PropMarker* iconRoot = nullptr;

 private:
  void Awake() override;
  void ShowPlant();
  void AnimateArrival(bool wasVisible);
  void RestartCheck();
  Routine CheckFinished();

  void OnClick();
  void Water();
  void Harvest();
  template <class Window>
  void OpenWindow();

  const Plant plant;
  Node* remainedTimeRoot = nullptr;
  Text* remainedTime = nullptr;
  WateringEffect* watering = nullptr;
  RoutineHandle updateRoutine;
};
