#pragma once

#include "core/Prelude.h"

// The reward of one level on one track of the pass. Each track is claimed in order. Its node is named "normal_" or
// "special_" and the level.
class CellPass final : public Component {
 public:
  enum class Track { Normal, Special };
  enum class State { Unreached = 1, Rewardable, Rewarded };

  static constexpr float kHeight = 78;

  static View Make(int level, Track track);
  CellPass(int level, Track track) : cellLevel(level), cellType(track) {}

  void UpdateView();

 private:
  void Awake() override;
  View Goods() const;
  int& RewardedLevel() const;
  State state() const;
  void OnClickCell();
  void ProcessReward();

  int cellLevel;
  Track cellType;
  Node* defaultRoot = nullptr;
  Node* rewardedRoot = nullptr;
  Node* notificationRoot = nullptr;
  Node* lock = nullptr;
};
