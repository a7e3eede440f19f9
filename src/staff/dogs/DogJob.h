#pragma once

#include "core/Prelude.h"

class EntityBound;
class StaffModel;
struct StaffData;

// What a dog does with its day, on the node of its StaffModel. Each time it is shown it starts at a fresh spot, strolls
// about its home at half speed, and walks straight to whatever its job finds. On its own it only strolls.
class DogJob : public Component {
 public:
  struct Habits {
    // The key of its bound.
    const char* home = "main";
    float speed = 1.2f;
    // Flies up from its head when it has done something.
    const char* emote = "fx_sparkle";
  };

  explicit DogJob(Habits habits) : habits(habits) {}

  // Reads as none once a pooled target has gone back to its pool.
  Spawned<Component> target;

 protected:
  // Overrides call these first.
  void Awake() override;
  void OnEnable() override;

  virtual Component* FindTarget() { return nullptr; }
  // Asked before every step towards the target.
  virtual bool KeepsTarget() { return true; }
  // The target is within reach.
  virtual void ActOnTarget() {}
  // What follows the act: as a rule the dog lets the target go.
  virtual Routine FollowUp();

  template <class T>
  T& Target() const {
    return static_cast<T&>(*target);
  }
  // A dog is shown only while it is hired.
  StaffData& staffData() const;
  const EntityBound& Home() const;
  void Emote() { emote->Play(); }

  StaffModel* staff = nullptr;

 private:
  Vec2 StartingSpot() const;
  Routine UpdateState();
  void MoveToTarget();

  const Habits habits;
  ParticleSystem* emote = nullptr;
};
