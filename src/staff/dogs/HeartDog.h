#pragma once

#include "staff/dogs/DogJob.h"

// A dog that drops a heart at intervals and gathers every pickup that lies in its home. It never rests.
class HeartDog : public DogJob {
 public:
  using DogJob::DogJob;

  float HeartSpawnInterval() const;
  // The hearts in one drop.
  int64_t HearAcquisition() const;

 private:
  // None lets a drop land in the area that it falls in.
  virtual const EntityBound* LandingArea() const { return nullptr; }

  void OnEnable() override;
  Component* FindTarget() override;
  void ActOnTarget() override;
  Routine SpawnHeart();
};

// The heart dog of the hall.
class Bichon final : public HeartDog {
 public:
  Bichon() : HeartDog({.speed = 1.3f}) {}

 private:
  bool KeepsTarget() override;
};

// The heart dog of the lab.
class Maltese final : public HeartDog {
 public:
  Maltese() : HeartDog({.home = "lab"}) {}

 private:
  const EntityBound* LandingArea() const override { return &Home(); }
  bool KeepsTarget() override;
};
