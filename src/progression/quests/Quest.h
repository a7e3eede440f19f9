#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/spec/GameSpec.h"
#include "engine/base/Signal.h"

// A reward for reaching a target on one of the play counters. A quest is open until its counter gets there, then
// completed, then claimed. Only the claim is saved; the rest follows from the counter.
class Quest final : public engine::Tracked {
 public:
  enum class eCategory { None, OneTime, Daily, Seasonal };

  // Follows the counter of the row's key from now on. Throws for an id below 1.
  explicit Quest(QuestSpecData spec);

  int id() const { return Spec.id; }
  const std::string& Key() const { return Spec.key; }
  eCategory Category() const { return static_cast<eCategory>(Spec.category); }
  int64_t TargetValue() const { return Spec.object_value; }
  // 0 for a key that no counter has.
  int64_t CurrentValue() const;
  // From 0 to 1.
  float Proportion() const;
  bool Completed() const { return completed; }
  bool IsClaimed() const;

  // Pays and shows the reward. False, with nothing changed, when the quest is still open or already claimed.
  bool TryGetReward();
  // Opens a daily quest again, once its counter and its claim have been cleared.
  void Reset();

  const QuestSpecData Spec;
  // For the row that shows the quest.
  engine::Signal<> OnUpdateCurrentValue;

 private:
  void RegisterListener();
  void UnRegisterListener() { listener.Disconnect(); }
  void CheckValue();
  void Pay() const;

  bool completed = false;
  engine::Connection listener;
};
