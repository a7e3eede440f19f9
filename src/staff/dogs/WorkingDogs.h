#pragma once

#include "staff/dogs/Staff.h"

// The five dogs that each take one chore off the player. They call what a tap would call, so an open window or a
// mini-game does not hold them back.

// Clears the nearest trash, wherever it lies.
class Ggotnam final : public Staff {
 public:
  Ggotnam() : Staff(Habits{}) {}

 private:
  Component* FindTarget() override;
  bool KeepsTarget() override;
  void ActOnTarget() override;
};

// Calls a batch of cats at intervals, however long the line is. It never rests.
class Pomeranian final : public DogJob {
 public:
  Pomeranian() : DogJob({.home = "lab", .emote = "icon_music"}) {}

  float SpawnCustomerInterval() const;
  int SpawnCustomerAmount() const;

 private:
  void OnEnable() override;
  Routine SpawnCustomer();
};

// Barks at the cucumber, or else at the thief, until it leaves.
class Cocker final : public Staff {
 public:
  Cocker() : Staff({.emote = "icon_angry"}) {}

 private:
  Component* FindTarget() override;
  bool KeepsTarget() override;
  void ActOnTarget() override;
  Routine FollowUp() override;
};

// Takes the order of the nearest waiting cat.
class Poodle final : public Staff {
 public:
  Poodle() : Staff({.speed = 1.5f}) {}

 private:
  Component* FindTarget() override;
  bool KeepsTarget() override;
  void ActOnTarget() override;
};

// Gives the rats a fever for what is left of its shift, and cheers them on.
class Husky final : public Staff {
 public:
  Husky() : Staff({.home = "lab", .emote = "icon_bolt"}) {}

 private:
  void OnEnable() override;
  Routine Cheer();
};
