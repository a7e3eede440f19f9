#pragma once

#include "world/characters/ExtraEntity.h"

class Gauge;

// The body of a guest: its figure, its tap area, the count of taps with the gauge that shows it, and its entry in the
// Album. What the guest does is the business of the SpecialGuest beside it, which listens to the three signals.
class SpecialGuestModel final : public ExtraEntity {
 public:
  SpecialGuestModel(std::string key, int countMax) : countMax(countMax), key(std::move(key)) {}

  const std::string& Key() const { return key; }
  // A tap, or a dog's bark. The very first one introduces the guest, and counts once that is over.
  void OnClick();
  // True from the end of the walk in until the guest turns to leave.
  bool IsTappable() const { return tapArea->ActiveAndEnabled(); }
  void SetTappable(bool tappable) { tapArea->SetEnabled(tappable); }
  // Refreshes the gauge.
  void UpdateModel();
  void SpawnPassPoint();
  // Where pickups jump from.
  Vec2 DropPoint() const { return Position() + Vec2{0, 0.5f}; }
  // Ends the visit.
  void Hide();

  // Every tap; a tap below the limit; the one tap that reaches it.
  Signal<> OnEventMouseDown, OnEventCount, OnEventCountMax;
  // The guest was present when the game was last left, and does not walk in again.
  bool skipEnterTween = false;
  const int countMax;
  // Ends at one above the limit.
  int count = 0;
  Node* gaugeRoot = nullptr;

 private:
  void Awake() override;
  void OnEnable() override;

  const std::string key;
  BoxCollider* tapArea = nullptr;
  Gauge* gauge = nullptr;
};
