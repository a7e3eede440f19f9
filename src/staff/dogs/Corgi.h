#pragma once

#include "staff/dogs/DogJob.h"

// The garden's dog. Once a day it has advert-skip tickets to hand out, which a bubble announces; at other times a tap
// on it leads to the bee game, whose free plays it keeps topped up.
class Corgi final : public DogJob {
 public:
  Corgi() : DogJob({.home = "corgi"}) {}

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void OnClick();
  void ClaimTickets();
  void RechargeIfDue();
  void UpdateBee();
  int TicketsPerDay() const;

  Node* bubble = nullptr;
  // Shown while the bee game has free plays.
  Node* beeRoot = nullptr;
  // Gives way to the tickets' bubble.
  Node* beeBubble = nullptr;
};
