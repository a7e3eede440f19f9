#pragma once

#include "core/Prelude.h"
#include "data/CurrencyType.h"

class EntityBound;

// A heart, paw print, clam or point in the world. It jumps out of whoever dropped it, waits on the field, where it
// outlasts a restart, and flies to its counter when it is collected. Pickups are pooled: hold one by Spawned.
class DroppedCurrency final : public Component {
 public:
  explicit DroppedCurrency(CurrencyType type) : currencyType(type) {}

  // Drops a pickup from that very position (as a rule half a unit above the dropper's feet). It lands inside the
  // bound, or without one in the area that it starts from. There are no jewel pickups.
  static DroppedCurrency& Drop(CurrencyType type, int64_t amount, Vec2 position, const EntityBound* bound = nullptr,
                               bool jump = true);
  // Puts back what an earlier run left on the field.
  static void RestoreField();
  // Collects everything that has landed.
  static void CleanAll();
  // The nearest that has landed, or none.
  static DroppedCurrency* NereastDroppedCurrency(Vec2 from, CurrencyType type);
  static DroppedCurrency* NereastDroppedCurrency(Vec2 from, const EntityBound& bound);

  // A tap, or a dog's paw: collects with a sound, unless the finger is on the interface.
  void OnClick();
  void OnInteract();
  // Takes it off the field without paying anything.
  void Steal();
  void UpdateBound();
  // A heart pays twice this.
  int64_t Amount() const { return amount; }
  void SetAmount(int64_t value) { amount = value; }

  const CurrencyType currencyType;
  const EntityBound* targetBound = nullptr;
  SpriteRenderer* spriteRenderer = nullptr;
  // It has landed.
  bool spawned = false;
  // It is collected or stolen.
  bool pressed = false;

  // Play has not started yet: pickups appear in place.
  static inline bool isEalrySpawn = true;
  // Those that have landed, in that order.
  static inline std::vector<DroppedCurrency*> onField;
  static inline Spawned<DroppedCurrency> lastDropped;

 private:
  static DroppedCurrency& Take(CurrencyType type, int64_t amount, Vec2 position);
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void InitSpawn(bool jump);
  void AppendHops();
  void JoinTutorial();
  void Land();
  void FlyToCounter();

  int64_t amount = 0;
  Tween dropSequence;
  Node* shadow = nullptr;
  double landedAt = 0;
};
