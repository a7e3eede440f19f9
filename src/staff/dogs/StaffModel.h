#pragma once

#include "world/characters/DogEntity.h"

// The body of a staff dog, shown exactly while the dog is hired and not resting. Its job is another component on the
// same node, so showing the body starts the job's routines and hiding it ends them.
class StaffModel final : public DogEntity {
 public:
  // For the jobs that take taps, and for what they show over the dog's head.
  static constexpr Rect kTapArea{{-0.85f, -0.1f}, {0.85f, 1.9f}};
  static constexpr Vec2 kOverhead{0, 2};

  explicit StaffModel(int id) { dogId = id; }

  void UpdateModel();
  // The staff id as text.
  std::string key() const { return std::to_string(dogId); }

  // It keeps to its post and waves, where the others trot.
  bool standsStill = false;

 private:
  void Awake() override;
  void Start() override { InitializeEntity(); }
  std::span<const Sprite> CurrentStateSequences() const override;

  // Marks its coming and going. It lies beside the body, so that it plays on when that is hidden.
  ParticleSystem* puff = nullptr;
};
